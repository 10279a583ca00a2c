/*
 * Runs the inside of the ship one facility at a time. Changing facility stores the new mode and
 * loads the same scene again, so start has a single panel to open and none to close.
 * ShipController also uses offers, to decide which buttons its panel shows.
 */
#include "vyr2/core/space_ship_scene.h"

#include "common/fade.h"
#include "platform/scene/scene.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

using G = GameManager;

bool SpaceShipScene::offers(SpaceShipMode mode) {
  switch (mode) {
    case SpaceShipMode::Repair:
      // Offered from the story's flag until the ship is repaired.
      return EventManager::CheckFlag(EventFlagList::SHOULD_REPAIR_SPACESHIP) && !G::repairSpaceShipFlag;
    case SpaceShipMode::SelectBuddy:
      return EventManager::CheckFlag(EventFlagList::TAKE_BUDDY_PERMISSION);
    default:
      return true;
  }
}

void SpaceShipScene::start() {
  showFacility();
  fade->FadeOut(Default::fadeStep);
  MainSoundController::SetMusic(Music::Ship);
}

void SpaceShipScene::showFacility() {
  const auto show = [this](Object& panel, TutorialKind tutorial = TutorialKind::None) {
    panel.setActive(true);
    if (tutorial != TutorialKind::None) tutorialManager->OpenFromSpaceShipScene(tutorial);
  };
  switch (G::spaceShipMode) {
    case SpaceShipMode::Upgrade:
      return show(*upgrade, TutorialKind::Tutorial8);
    case SpaceShipMode::Processing:
      return show(*processing, TutorialKind::Tutorial9);
    case SpaceShipMode::Storage:
      return show(*chest);
    case SpaceShipMode::Repair:
      return show(*repair, TutorialKind::Tutorial10);
    case SpaceShipMode::SelectBuddy:
      return show(*buddy);
  }
}

void SpaceShipScene::SetSpaceShipMode(SpaceShipMode mode) {
  // The first push takes the flag, and nothing here gives it back: Back and the facility buttons
  // share it, so a second push during the fade cannot start another load.
  if (!std::exchange(buttonTouchFlag, false)) return;
  SEController::SetSE(Sound::Tap);
  G::spaceShipMode = mode;
  fade->FadeIn(Default::fadeStep, [] { Scene::load("SpaceShipScene"); });
}

void SpaceShipScene::BackButtonPush() {
  if (!std::exchange(buttonTouchFlag, false)) return;
  SEController::SetSE(Sound::Back);
  fade->FadeIn(Default::fadeStep, [] {
    // The field's ship buttons work only in Main, so the state must change before that scene
    // starts.
    G::gameState = GameState::Main;
    Scene::load("Main_VYR2");
  });
}

}  // namespace VYR2
