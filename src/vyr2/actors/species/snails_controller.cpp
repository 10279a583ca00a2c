#include "vyr2/actors/species/snails_controller.h"

#include "vyr2/actors/encounter.h"

namespace VYR2 {

std::vector<Ref<Object>>& SnailsController::playerList() const { return GameManager::snails_adhesionList; }

bool SnailsController::onBuggyList() {
  return std::ranges::count(GameManager::snails_buggyAdhesionList, Ref(this)) > 0;
}

void SnailsController::setOnBuggyList(bool listed) {
  std::erase(GameManager::snails_buggyAdhesionList, Ref(this));
  if (listed) GameManager::snails_buggyAdhesionList.emplace_back(this);
}

float SnailsController::playerGap() const {
  return thePlayer().animationState == PlayerController::AnimationState::Stay ? 0.83f : 0.4f;
}

float SnailsController::buggyGap(bool onLeft) const { return onLeft ? 2.1f : 1.8f; }

}  // namespace VYR2
