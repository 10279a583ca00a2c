#pragma once

#include "platform/scene/object.h"

// What pick-ups, veins and camps share.
namespace VYR2 {

// The player on foot, or the buggy while he rides it.
bool isTraveller(const Object& body);
// Whether a creature or a blow keeps the player from moving.
bool playerIsHeld();
// The traveller's gauge of picking up and digging.
Object& gatheringGauge();
// Tells the respawn point of `object` that it is gone.
void markGone(const char* flagPrefix, const Object& object);
// Counts one towards the stone goals.
void countStone();

}  // namespace VYR2
