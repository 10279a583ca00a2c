/*
 * Gives the clinging rules the anemones' shared lists and their distances, which differ between
 * the two sides of the buggy.
 */
#include "vyr2/actors/species/sea_anemone_controller.h"

#include "vyr2/core/game_manager.h"

namespace VYR2 {

SeaAnemoneController::SeaAnemoneController()
    : ClingingSpecies(GameManager::seaAnemone_adhesionList, GameManager::seaAnemone_buggyAdhesionList) {}

float SeaAnemoneController::playerGap() const { return 1.2f; }

float SeaAnemoneController::buggyGap(bool onLeft) const { return onLeft ? 2.55f : 2.13f; }

}  // namespace VYR2
