#pragma once

#include "playthrough/vyr1/surveyor.h"

namespace VYR1 {

// Goes home and takes the goals' rewards; unloads, processes and upgrades with what there is; packs food and
// battery packs, and waits until he is recharged. A body stays in the bag.
void refit(Pilot& pilot, Surveyor& surveyor);

}  // namespace VYR1
