#pragma once

#include "scenes/vyr2/core/hud.h"

namespace VYR2 {

// Life, battery, temperature and the drinks' timers, at the top left.
void buildGauges(Hud& hud);
// What rises from an actor while he is poisoned. Starts hidden.
Object& addPoisonBubbles(Object& actor);

}  // namespace VYR2
