#pragma once

namespace VYR1 {

// Deletes all of episode 1's progress, on disk and in memory. The settings and the list of cleared
// endings stay.
void wipeSaveData();

// The part of it that a new game which keeps levels and items needs too. It removes the keys of the warp
// pads and the noppos, the story flags and the goal counters, puts back the vitals, the map, the weapons
// and the drinks, and lets everything in the field come back.
void forgetRun();

}  // namespace VYR1
