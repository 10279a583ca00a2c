/*
 * Holds the state of the game in progress in statics and ties it to the scene. On start it reads
 * the stored values, places camera and scenery by them, and publishes the scene's objects for
 * other code to reach. ResetStaticData clears the progress through four helpers, one per subject;
 * a new static that belongs to a single game needs a line there, or it keeps its old value.
 */
#include "vyr2/core/game_manager.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/fade.h"
#include "common/save_data.h"
#include "common/system_script.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/camera_shake.h"
#include "vyr2/core/live_keys.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/start_order.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

void resetSuit() {
  // The marker puts off the filling, because the full value depends on the level, which is 0 here.
  // Once a level of 6 has been read, for example, the battery gauge fills it to 180.
  G::life = G::battery = G::toBeFilled;
  G::lifeLevel = G::batteryLevel = G::knifeLevel = 0;
  G::batteryEmptyFlag = G::poisonDamageFlag = G::detoxificationFlag = G::insectSprayFlag = false;
  G::hotDrinkingFlag = G::coldDrinkingFlag = false;
  G::hotDrinkingTime = G::coldDrinkingTime = 0;
  G::weaponMode = WeaponList::Knife;
  G::followBuddy = Buddy::None;
  G::playerGageValue = 0;
}

void resetBelongings() {
  G::items.clear();
  G::haveItemList.clear();
  G::stockItemList.clear();
  G::MAXBagWeight = G::MAXBagSpace = G::bagWeight = 0;
  G::haveHighEnergy = false;
}

void resetBuggyAndCamps() {
  G::buggyLevel = 0;
  G::buggyBattery = G::toBeFilled;
  G::buggyContactFlag = G::nextAreaContactFlag = G::repairSpaceShipFlag = G::sbcOnBuggy = false;
  G::simpleBaseCamps.clear();
  G::contactSimpleBaseCamp = nullptr;
  // Carrying no camp is -1 and not 0, since 0 would be a carried camp with an empty battery.
  G::haveSimpleBaseCampBattery = G::noCampCarried;
  G::haveSimpleBaseCampSendAcceptTime = 0;
}

void resetWorld() {
  G::emergencyTemperatureFlag = G::sandStormFlag = G::octpusBig_EmergenceFlag = false;
  G::sandStormTime = G::octpusBig_EmergenceTime = 0;
  G::octpusBig_EmergenceCount = 0;
  G::poisonGasList.clear();
  G::mapPins.clear();
  G::saveGameStatus = {};
  G::savePlayerStatus = {};
  G::saveBuggyStatus = {};
  G::releaseAllClinging();
}

}  // namespace

GameManager::GameManager() { order = StartOrder::gameManager; }

void GameManager::start() {
  gameState = GameState::Main;
  SystemScript::loadVolumes();
  // Must come before placeView, which takes the area and the camera and layer positions from
  // saveGameStatus.
  readLiveKeys();
  placeView();
  // Whatever clung when the scene was last left is gone with it.
  releaseAllClinging();
  // Must come before the fade below, because the static fade refers to this scene's canvas only
  // from here on.
  publishScene();
  fade->FadeOut(Default::fadeStep);
  SaveData::SetBool(SaveKey::opAndPrologueWatch, true);
  SaveData::Save();
}

void GameManager::placeView() {
  const Ref<CameraController> camera = mainCamera->get<CameraController>();
  const Ref<Parallaxing> parallax = mainCamera->get<Parallaxing>();
  // An area without a setting leaves the camera's end points and the layers as they are; the saved
  // positions are applied either way.
  if (const AreaSetting* setting = areaController->settingOf(saveGameStatus.area)) {
    camera->leftPoint = setting->areaLeftPoint;
    camera->rightPoint = setting->areaRightPoint;
    parallax->backgrounds = {setting->front, setting->back};
  }
  mainCamera->setPosition(saveGameStatus.cameraPosition);
  parallax->backgrounds[0]->localPosition = saveGameStatus.frontPosition;
  parallax->backgrounds[1]->localPosition = saveGameStatus.backPosition;
  // Comes last because it records the camera's position and the layers' depths. Taken earlier, the
  // jump above would count as movement and drag the scenery along.
  parallax->Init();
}

void GameManager::publishScene() {
  cameraShake = mainCamera->get<CameraShake>();
  fade = fadeCanvas;
  dialog = dialogWindow;
  targetPlayer = player;
  targetBuggy = buggyObj;
  device = deviceController;
  menu = menuManager;
  octpus = octpusBig;
  common_areaController = areaController;
  tutorial = tutorialManager;
}

void GameManager::ResetStaticData() {
  gameState = GameState::Main;
  playTime = 0;
  deadCount = continueCount = goal_killEnemyCount = goal_collectStoneCount = 0;
  goal_createItemList.clear();
  characterDatas.clear();
  isWaiting = false;
  resetSuit();
  resetBelongings();
  resetBuggyAndCamps();
  resetWorld();
}

std::string GameManager::GetPlayTime(uint64_t time) {
  // Takes seconds. Hours do not wrap and may grow beyond two digits: 360000 gives "100:00:00".
  return fmt::format("{:02}:{:02}:{:02}", time / 3600, time / 60 % 60, time % 60);
}

bool GameManager::playerIsRiding() {
  return targetPlayer && targetBuggy && targetPlayer->object().parent() == &targetBuggy->object();
}

bool GameManager::exposedToClimate() {
  switch (areaTemperature) {
    case AreaTemperature::hot:
      // The drinks work crosswise: the cold one protects in heat, the hot one in snow. In other
      // temperatures neither is needed.
      return !coldDrinkingFlag;
    case AreaTemperature::Snow:
    case AreaTemperature::Snowstorm:
      return !hotDrinkingFlag;
    default:
      return false;
  }
}

bool GameManager::anythingClings() {
  return !snails_adhesionList.empty() || !seaAnemone_adhesionList.empty() ||
         !starfishSpider_adhesionList.empty() || !snails_buggyAdhesionList.empty() ||
         !seaAnemone_buggyAdhesionList.empty();
}

void GameManager::releaseAllClinging() {
  snails_adhesionList.clear();
  seaAnemone_adhesionList.clear();
  starfishSpider_adhesionList.clear();
  snails_buggyAdhesionList.clear();
  seaAnemone_buggyAdhesionList.clear();
}

bool GameManager::inBossFight() {
  // Holds from entering the area until the kill flag is set; after that the same area counts as an
  // ordinary one.
  return area == AreaList::UnderGroundBossArea && !EventManager::CheckFlag(EventFlagList::KILL_WHITENONHEAD);
}

}  // namespace VYR2
