/*
 * Switches stopPoint off only while the player rides a buggy at maxBuggyLevel or above.
 */
#include "vyr2/actors/volcano_maguma.h"

#include "vyr2/core/game_manager.h"

namespace VYR2 {

void VolcanoMaguma::update() {
  stopPoint->setActive(!GameManager::playerIsRiding() || GameManager::buggyLevel < Default::maxBuggyLevel);
}

}  // namespace VYR2
