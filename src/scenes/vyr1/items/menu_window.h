#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

class Inventory;
class cameramove;
class move;

// The canvas "MainCanvas" with the menu, and the menu's button on `hud`. Gives the empty status page.
Object& buildMenuWindow(Object& hud, Ref<Inventory> bag, Ref<move> player, Ref<cameramove> camera);

}  // namespace VYR1
