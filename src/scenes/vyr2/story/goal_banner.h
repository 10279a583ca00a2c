#pragma once

#include "scenes/vyr2/core/hud_layout.h"

namespace VYR2 {

// On a canvas of its own, at the top between the gauges and the minimap unless a scene needs it elsewhere.
void buildGoalBanner(ui::Box place = {fromTopLeft(640, 54), {352, 88}});

}  // namespace VYR2
