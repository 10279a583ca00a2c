#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

// The message window, the terminals, the goal banner and the tutorials with their alerts.
void buildFieldStory(Object& player);
// What the inside of the ship has of them: no messages, and no alerts.
void buildShipStory();

}  // namespace VYR1
