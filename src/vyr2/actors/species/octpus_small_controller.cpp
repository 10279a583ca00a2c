/*
 * Hides the life bar, removes the body after the delay used for the mother's death, and reports
 * the death to her if `GameManager::octpus` is set.
 */
#include "vyr2/actors/species/octpus_small_controller.h"

#include "platform/ui/slider.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/core/game_manager.h"

namespace VYR2 {

void OctpusSmallController::Die() {
  enemyController->lifeSlider->object().setActive(false);
  object().destroyAfter(OctpusBigController::deathSeconds);
  if (GameManager::octpus) GameManager::octpus->get<OctpusBigController>()->countKill();
}

}  // namespace VYR2
