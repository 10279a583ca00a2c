#pragma once

#include "playthrough/pilot.h"

// Each plays from the boot screen to that ending and back to the title. They may read the game's state to
// decide, but act only through the pilot.
namespace VYR1 {
void playToEnding(Pilot& pilot, int ending);
}
namespace VYR2 {
void playToEnding(Pilot& pilot, int ending);
}
