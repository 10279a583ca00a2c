/*
 * Feeds ClingingSpecies its two game-wide lists and its gaps; the player gap widens from 0.4 to
 * 0.83 while he is in Stay.
 */
#include "vyr2/actors/species/snails_controller.h"

#include "vyr2/actors/encounter.h"

namespace VYR2 {

SnailsController::SnailsController()
    : ClingingSpecies(GameManager::snails_adhesionList, GameManager::snails_buggyAdhesionList) {}

float SnailsController::playerGap() const {
  return thePlayer().animationState == PlayerController::AnimationState::Stay ? 0.83f : 0.4f;
}

float SnailsController::buggyGap(bool onLeft) const { return onLeft ? 2.1f : 1.8f; }

}  // namespace VYR2
