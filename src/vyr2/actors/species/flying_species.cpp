/*
 * Sends each step to `fly` while the creature lives, and after `Die` lets it sink until `land`
 * drops the items and starts the fading.
 */
#include "vyr2/actors/species/flying_species.h"

#include "vyr2/actors/encounter.h"

namespace VYR2 {

void FlyingSpecies::step() {
  if (!enemyController->dead()) return fly();
  // `land` clears `falling`, so it runs once for each fall.
  if (falling && sinkTo(groundLine() - fall.depth, fall.step)) land();
}

void FlyingSpecies::Die() {
  // Calls left over from its life must not run during the fall.
  cancelCalls();
  falling = true;
  animator().setTrigger("fall");
}

void FlyingSpecies::land() {
  falling = false;
  animator().resetTrigger("fall");
  if (!traitsOf(enemyController->enemyKind).deathTrigger) animator().setTrigger("death");
  enemyController->DropItem();
  enemyController->fadeAway(fall.corpseSeconds);
}

bool FlyingSpecies::belowItsHeight() const {
  // World heights come back from the parent's space a little rounded.
  constexpr float rounding = 0.001f;
  return object().y() < initPositionY - rounding;
}

}  // namespace VYR2
