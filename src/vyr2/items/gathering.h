#pragma once

#include "vyr2/actors/encounter.h"

// What pick-ups and veins share.
namespace VYR2 {

// The traveller's gauge of picking up and digging.
Object& gatheringGauge();
// Tells the respawn point of `object` that it is gone.
void markGone(const char* flagPrefix, const Object& object);
// Counts one towards the stone goals.
void countStone();

}  // namespace VYR2
