#pragma once

namespace VYR2 {

// On a canvas of its own.
void buildGoalBanner();

}  // namespace VYR2
