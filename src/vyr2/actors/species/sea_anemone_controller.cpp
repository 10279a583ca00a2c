#include "vyr2/actors/species/sea_anemone_controller.h"

#include "vyr2/core/game_manager.h"

namespace VYR2 {

std::vector<Ref<Object>>& SeaAnemoneController::playerList() const {
  return GameManager::seaAnemone_adhesionList;
}

bool SeaAnemoneController::onBuggyList() {
  return std::ranges::count(GameManager::seaAnemone_buggyAdhesionList, Ref(this)) > 0;
}

void SeaAnemoneController::setOnBuggyList(bool listed) {
  std::erase(GameManager::seaAnemone_buggyAdhesionList, Ref(this));
  if (listed) GameManager::seaAnemone_buggyAdhesionList.emplace_back(this);
}

float SeaAnemoneController::playerGap() const { return 1.2f; }

float SeaAnemoneController::buggyGap(bool onLeft) const { return onLeft ? 2.55f : 2.13f; }

}  // namespace VYR2
