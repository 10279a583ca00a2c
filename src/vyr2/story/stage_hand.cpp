/*
 * Puts back the place's music when a script calls for it, and keeps tap marks up to date: shown
 * during play while their point is due, and at 0.55 alpha until there is contact.
 */
#include "vyr2/story/stage_hand.h"

#include "vyr2/core/area_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/story/event_point.h"

namespace VYR2 {

namespace {
constexpr float outOfReachAlpha = 0.55f;
}

StageHand::StageHand() { expose("RestoreMusic", RestoreMusic); }

void StageHand::RestoreMusic() {
  const Music areaMusic{GameManager::common_areaController->setAreaMusic};
  MainSoundController::SetMusic(GameManager::octpusBig_EmergenceFlag ? Music::BigOctopus : areaMusic,
                                MusicFadeType::IN);
}

void TapMarker::update() {
  mark->setActive(GameManager::gameState == GameState::Main && point->due());
  mark->tint.a = point->contactFlag ? 1 : outOfReachAlpha;
}

}  // namespace VYR2
