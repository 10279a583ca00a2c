#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

class cameramove;
class move;

constexpr Vec2 menuPageSize{880, 440};

// All that a field scene needs of the items: the table, the bag and the status numbers, the pick-up log,
// the weapon tab, the radar and, on the canvas "MainCanvas", the menu with its popups and the drone
// window. Gives the menu's status page, an empty box of `menuPageSize`.
Object& buildItemHud(Ref<move> player, Ref<cameramove> camera);

}  // namespace VYR1
