/*
 * Runs a camp's battery, its buttons and its effect on whoever stands in it. Each frame drains the
 * battery during normal play, counts down the transfer wait and refreshes the gauge and lights.
 * Contact registers the camp in GameManager, slides in the charge button or the menu buttons
 * depending on the battery, and heals; leaving or disabling the camp undoes the registration and
 * hides the buttons. The button handlers check buttonsWork() first, then open the menu, the map or
 * the transfer dialogs, or load the camp.
 */
#include "vyr2/items/simple_base_camp_controller.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/language.h"
#include "common/sliding_button.h"
#include "platform/core/clock.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/battery_manager.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/items/item_effects.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/refusal.h"
#include "vyr2/items/simple_base_camp_window.h"

namespace VYR2 {
namespace {

constexpr int healingPerStep = 2;

// How long one unit of battery lasts: ten units give 600 seconds in the default case and 300 in a
// snowstorm.
float secondsPerUnit(AreaTemperature temperature) {
  switch (temperature) {
    case AreaTemperature::Snow:
      return 40;
    case AreaTemperature::Snowstorm:
    case AreaTemperature::hot:
      return 30;
    default:
      return 60;
  }
}

bool travellerFacesRight() {
  if (!GameManager::playerIsRiding())
    return GameManager::targetPlayer->playerDirection == PlayerDirection::right;
  return GameManager::targetBuggy->buggyDirection == BuggyController::BuggyDirection::right;
}

// Applied on every contact step while the camp has battery. It goes by tag alone, so a buggy
// standing here is charged even when it is not the traveller.
void restore(const Object& body) {
  if (body.tag == "Player") {
    LifeManager::RecoverLife(healingPerStep);
    BatteryManager::RecoverBattery(healingPerStep);
  } else if (body.tag == "Buggy") {
    BuggyController::RecoverBattery(healingPerStep);
  }
}

bool buttonsWork() { return GameManager::gameState == GameState::Main && !playerIsHeld(); }

}  // namespace

void SimpleBaseCampController::RecoverBattery(int recovery) {
  battery = std::min<float>(battery + recovery, Default::maxSimpleBaseCampBattery);
}

bool SimpleBaseCampController::UseBattery(int use) {
  if (battery < use) return false;
  battery -= use;
  return true;
}

void SimpleBaseCampController::update() {
  if (GameManager::gameState == GameState::Main) drain();
  countDown(sendAcceptTime, *sendAcceptTimeText);
  gage->setValue(battery);
  lights->setActive(battery > 0);
}

// Time gathers only while there is battery, and the counter restarts at zero after each unit. The
// battery is a float, so a unit taken from 0.5 would leave -0.5; the final max brings that to 0.
void SimpleBaseCampController::drain() {
  if (battery > 0) useBatteryTime += Time::delta;
  if (useBatteryTime >= secondsPerUnit(areaTemperature)) {
    useBatteryTime = 0;
    --battery;
  }
  battery = std::max(battery, 0.f);
}

void SimpleBaseCampController::countDown(float& wait, Label& label) {
  wait = std::max(wait - Time::delta, 0.f);
  label.object().setActive(wait > 0);
  // The cast drops the fraction: 12.7 seconds show as 12, and the last second shows as 0 until the
  // label is hidden.
  if (wait > 0) label.text = fmt::format("転送可能残り時間:{}秒", static_cast<int>(wait));
}

// Entering is handled here too, so that the buttons come back after an event, a recharge or a change
// between foot and buggy.
void SimpleBaseCampController::onContactStay(Object& other) {
  // An event hides the buttons and also suspends the healing, since this returns before restore().
  if (GameManager::gameState == GameState::Event) return HideButton();
  if (isTraveller(other)) welcome();
  if (battery > 0) restore(other);
}

void SimpleBaseCampController::welcome() {
  // Must come before the assignment below: no registered camp means that the traveller has just
  // come in, so the flag is raised on entry and not on every contact step.
  if (!GameManager::contactSimpleBaseCamp) GameManager::detoxificationFlag = true;
  GameManager::contactSimpleBaseCamp = this;
  if (battery <= 0) {
    HideMenuButton();
    return slideIn(*chargeButtonAnimation);
  }
  HideChargeButton();
  // Menu buttons that are already in stay on their side, even if the traveller turns round.
  if (isIn(*menuButtonAnimation, "L") || isIn(*menuButtonAnimation, "R")) return;
  slideIn(*menuButtonAnimation, travellerFacesRight() ? "L" : "R");
}

void SimpleBaseCampController::onContactExit(Object& other) {
  if (other.tag == "Player" || other.tag == "Buggy") HideButton();
}

void SimpleBaseCampController::HideButton() {
  // Clears the registration only if it is this camp's own, so leaving or disabling one camp does
  // not unregister another.
  if (GameManager::contactSimpleBaseCamp.get() == this) GameManager::contactSimpleBaseCamp = nullptr;
  HideChargeButton();
  HideMenuButton();
}

void SimpleBaseCampController::HideChargeButton() { slideOut(*chargeButtonAnimation); }

// Which side is showing is not recorded here, so both are sent out.
void SimpleBaseCampController::HideMenuButton() {
  slideOut(*menuButtonAnimation, "L");
  slideOut(*menuButtonAnimation, "R");
}

void SimpleBaseCampController::ChargeButtonPush() {
  if (!buttonsWork()) return;
  if (battery >= Default::maxSimpleBaseCampBattery) return tell("バッテリーは満タンです");
  SEController::SetSE(Sound::Tap);
  if (hasBatteryPack()) return GameManager::menu->OpenItemWindow();
  tell(tr("簡易拠点の充電に必要なバッテリーが足りません", "short of the battery to do"));
}

void SimpleBaseCampController::OpenWarpMap() {
  if (!buttonsWork()) return;
  if (GameManager::playerIsRiding()) return refuseWithDialog("バギー乗車中はワープできません。");
  SEController::SetSE(Sound::Tap);
  GameManager::mapManager->sbcBatteryText->text =
      fmt::format("使用バッテリー：{}/{}", Default::sbcWarpBattery, battery);
  // Leaving the Main state makes buttonsWork() false, which blocks the camp's buttons while the
  // map is open. The camp is handed to the window before the map opens, because WarpButton() takes
  // the price from it.
  GameManager::gameState = GameState::SimpleBaseCamp;
  GameManager::simpleBaseCampWindow->setSimpleBaseCampController = this;
  GameManager::mapManager->Open();
}

void SimpleBaseCampController::OpenItemSendWindow() {
  if (!buttonsWork()) return;
  if (sendAcceptTime > 0) return refuseWithDialog("アイテム転送後は、すぐに使用できません。");
  SEController::SetSE(Sound::Tap);
  GameManager::simpleBaseCampWindow->setSimpleBaseCampController = this;
  GameManager::simpleBaseCampWindow->OpenItemSendWindow();
}

// Needs the buggy at hand and no other camp in the inventory, as the camp is to be loaded onto the
// buggy. All refusals come before loadCamp(), so they leave the camp standing.
void SimpleBaseCampController::RemoveSimpleBaseCamp() {
  if (!buttonsWork()) return;
  if (!buggyIsAtHand()) return refuseWithDialog("バギーが近くにないため回収できません。");
  if (ItemManager::GetInventoryCount(ItemList::SmallBaseCamp) > 0) {
    return refuseWithDialog("すでにバギーに積んでいるため回収できません。");
  }
  SEController::SetSE(Sound::Tap);
  loadCamp(*this);
}

}  // namespace VYR2
