/*
 * Contact with the ship drives this code. Each contact step restores life and battery, and outside
 * events it also slides in the button panel for a walker or a rider. The buttons then open the
 * warp map, or store the chosen facility in GameManager and fade to the ship scene, which reads it
 * there. When the visitor leaves, the area changes or the component is disabled, the panel and the
 * camp popups go away.
 */
#include "vyr2/core/ship_controller.h"

#include "common/fade.h"
#include "common/save_data.h"
#include "common/sliding_button.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/battery_manager.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/space_ship_scene.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr int recoveryPerStep = 2;

// The sides of the screen on which the panel can come in.
constexpr const char *leftSide = "L", *rightSide = "R";

void openWarpMap() {
  if (G::playerIsRiding()) return G::dialog->SetDialog("バギー乗車中はワープできません。", true);
  G::gameState = GameState::SimpleBaseCamp;
  G::mapManager->Open();
}

void board(SpaceShipMode facility) {
  // Set before the fade, not in its callback: ShipButtonShipPush accepts only Main, so further
  // pushes during the fade are ignored.
  G::gameState = GameState::SpaceShip;
  G::spaceShipMode = facility;
  G::fade->FadeIn(Default::fadeStep, [] {
    // The save comes before the load, while the field scene is still the current one.
    SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
    Scene::load("SpaceShipScene");
  });
}

// The camp on the buggy is its row's bag count.
void setCampLoaded(bool loaded) {
  const auto row = std::ranges::find(G::items, ItemList::SmallBaseCamp, &ItemData::itemList);
  if (row != G::items.end()) {
    int& from = loaded ? row->stockCount : row->inventoryCount;
    int& to = loaded ? row->inventoryCount : row->stockCount;
    // One camp changes sides. Loading with 2 in stock and 0 in the bag leaves 1 and 1; putting it
    // back gives 2 and 0 again.
    from = std::max(from - 1, 0);
    ++to;
  }
  G::sbcOnBuggy = loaded;
  // Loading always starts with a full camp battery; without a camp the field holds the
  // `noCampCarried` marker.
  G::haveSimpleBaseCampBattery = loaded ? Default::maxSimpleBaseCampBattery : G::noCampCarried;
  G::haveSimpleBaseCampSendAcceptTime = 0;
  SaveData::SetList(SaveKey::itemData, G::items);
  SaveData::Save();
}

}  // namespace

void ShipController::start() {
  // Until the repair the scene's own pictures and button stand.
  if (!G::repairSpaceShipFlag) return;
  shipObject->picture = shipImage;
  shipObject_front->picture = shipImage_front;
  repairButton->setActive(false);
}

// Player and buggy report their contacts separately. The panel answers the player only on foot and
// the buggy only with a rider, so a parked buggy opens nothing, though it still charges. Recovery
// goes on during events as well.
void ShipController::onContactStay(Object& other) {
  const bool player = other.tag == "Player";
  if (!player && other.tag != "Buggy") return;
  if (G::gameState != GameState::Event) {
    if (player && !G::playerIsRiding()) serveWalker();
    if (!player && G::playerIsRiding()) serveRider();
  }
  if (player) {
    LifeManager::RecoverLife(recoveryPerStep);
    BatteryManager::RecoverBattery(recoveryPerStep);
  } else {
    BuggyController::RecoverBattery(recoveryPerStep);
  }
  // Has to come last: the serve calls above also run during an area change and may just have slid
  // the panel in.
  if (G::gameState == GameState::AreaChange) seeOff();
}

void ShipController::onContactExit(Object& other) {
  // While he rides, the end of the player's own contact is ignored, and the buggy's contact
  // decides.
  if (other.tag == "Buggy" || (other.tag == "Player" && !G::playerIsRiding())) seeOff();
}

bool ShipController::panelIsIn() const {
  return isIn(*shipButtonAnimator, leftSide) || isIn(*shipButtonAnimator, rightSide);
}

void ShipController::serveWalker() {
  hideCampPopups();
  // Contact repeats, so the panel is checked first; otherwise each step would start the welcome
  // again.
  if (!panelIsIn()) welcome(G::targetPlayer->playerDirection == PlayerDirection::right);
}

void ShipController::serveRider() {
  if (!panelIsIn()) {
    // Inside the panel check, so the carried camp is refilled as the panel comes in, not on each
    // step.
    if (G::sbcOnBuggy) G::haveSimpleBaseCampBattery = Default::maxSimpleBaseCampBattery;
    welcome(G::targetBuggy->buggyDirection == BuggyDirection::right);
  }
  // On the side that the panel leaves free.
  Object& popup = isIn(*shipButtonAnimator, rightSide) ? *sbcPop_left : *sbcPop_right;
  if (ItemManager::GetItemHaveCount(ItemList::SmallBaseCamp) > 0) popup.setActive(true);
}

// The panel drifts in from behind the visitor's back, above the finger that leads him.
void ShipController::welcome(bool facingRight) {
  // A request that Survival::tickPoison takes and clears; the cure itself happens there.
  G::detoxificationFlag = true;
  buddyButton->setActive(SpaceShipScene::offers(SpaceShipMode::SelectBuddy));
  repairButton->setActive(SpaceShipScene::offers(SpaceShipMode::Repair));
  slideIn(*shipButtonAnimator, facingRight ? leftSide : rightSide);
}

void ShipController::seeOff() {
  // The side used is not remembered, and the visitor may have turned since, so both are slid out.
  for (const char* side : {leftSide, rightSide}) slideOut(*shipButtonAnimator, side);
  hideCampPopups();
}

void ShipController::hideCampPopups() {
  sbcPop_left->setActive(false);
  sbcPop_right->setActive(false);
}

void ShipController::ShipButtonShipPush(int mode) {
  if (G::gameState != GameState::Main) return;
  SEController::SetSE(Sound::Tap);
  // `warpMode` is sorted out before the cast, because it is not a facility for the ship scene to
  // show.
  mode == warpMode ? openWarpMap() : board(static_cast<SpaceShipMode>(mode));
}

void ShipController::SimpleBaseCampButtonPush() {
  if (G::gameState != GameState::Main) return;
  if (!G::playerIsRiding()) {
    SEController::SetSE(Sound::Refuse);
    return G::dialog->SetDialog("バギーに乗車していないため、実行できません", true);
  }
  SEController::SetSE(Sound::Tap);
  // Fixed when the question is asked, so that a yes does what the text offered.
  const bool load = !G::sbcOnBuggy;
  G::dialog->ask(load ? "簡易拠点を倉庫から取り出しますか？" : "簡易拠点を倉庫に戻しますか？",
                 [load] { setCampLoaded(load); });
}

}  // namespace VYR2
