/*
 * Sets up a field game by writing save data first and loading the scene from it, then offers short
 * cuts for moving the player, clearing creatures and reaching the ship or the menus. Tutorials and
 * first-time events are marked as done before the scene loads, so that they don't interrupt a
 * test. The steps that load a scene also wait until it takes taps.
 */
#include "vyr2/field_game.h"

#include "common/save_data.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/save_key.h"

namespace VYR2 {

namespace {

// Until the screen is clear and takes taps.
constexpr int fadeSteps = 12;

}  // namespace

FieldGame::FieldGame(AreaList area, HarnessOptions options) : Game(std::move(options)) {
  using enum EventFlagList;
  for (TutorialKind kind : enumValues<TutorialKind>()) {
    if (kind != TutorialKind::None) SaveData::SetBool(enumName(kind), true);
  }
  setFlags({FIRST_TAKE_FOOD, FIRST_HALFBATTERY, COULDNOT_FIND_ANIK, FIRST_LOOK_WHITEWOMAN,
            FIRST_VISIT_MONSTERVILLAGE, FIRST_VISIT_UNDERGROUND});
  startIn(area);
}

// Saves a view and a player status, then loads the scene. BaseCamp keeps the default statuses;
// another area puts the player where its first exit is entered, with the camera at its usual
// height above and its default depth.
void FieldGame::startIn(AreaList area) {
  SaveGameStatus view;
  SavePlayerStatus player;
  if (area != AreaList::BaseCamp) {
    const AreaPlan& plan = planOf(area);
    player.playerPosition = plan.standing(plan.arrivalX(plan.exits.front()));
    view.cameraPosition = player.playerPosition + Vec3{0, CameraController::height, view.cameraPosition.z};
    view.area = area;
  }
  SaveData::SetClass(SaveKey::saveGameStatus, view);
  SaveData::SetClass(SaveKey::savePlayerStatus, player);
  loadScene("Main_VYR2");
  wait(fadeSteps);
}

// Moves the player within the current area without loading the scene again. The saved status is
// replaced before `Init` runs, and the camera is set to the same position and direction so that it
// need not catch up.
void FieldGame::standAt(float x) {
  SavePlayerStatus& status = GameManager::savePlayerStatus;
  status = {PlayerState::stay, planOf(GameManager::area).standing(x), GameManager::targetPlayer->playerDirection};
  GameManager::targetPlayer->Init();
  Scene::find<CameraController>()->InitPosition(status.playerPosition, status.playerDirection);
  wait(1);
}

void FieldGame::clearCreatures() {
  for (const Ref<EnemyController>& creature : Scene::findAll<EnemyController>()) {
    // The creature held in `GameManager::octpus` is spared.
    if (&creature->object() != GameManager::octpus.get()) creature->object().destroy();
  }
  wait(1);
}

void FieldGame::setFlags(std::initializer_list<EventFlagList> flags, bool on) {
  for (EventFlagList flag : flags) EventFlag::Set(flag, on);
}

void FieldGame::enterShip(SpaceShipMode facility) {
  // Saved while the field's state still stands, before the state and the facility are changed for
  // the ship's scene.
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  GameManager::gameState = GameState::SpaceShip;
  GameManager::spaceShipMode = facility;
  loadScene("SpaceShipScene");
  wait(fadeSteps);
}

void FieldGame::openMenu(const std::string& tab) {
  tap("MenuButtonTap");
  tap(tab + "Tab");
}

bool FieldGame::waitForState(GameState state, int maxSteps) {
  return waitFor([state] { return GameManager::gameState == state; }, maxSteps);
}

}  // namespace VYR2
