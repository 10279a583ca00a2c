#pragma once

#include "platform/core/math.h"

namespace VYR2 {

// On a canvas of its own.
// `at` is its middle, from the top left of the screen.
void buildGoalBanner(Vec2 at = {650, 54});

}  // namespace VYR2
