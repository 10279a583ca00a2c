#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// At the bottom left of the screen.
void buildObjectiveStrip(Object& canvas);

}  // namespace VYR2
