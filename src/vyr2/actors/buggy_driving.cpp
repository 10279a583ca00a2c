// The buggy's step: driving, its battery, its gauges and its engine.
#include "common/language.h"
#include "common/sliding_button.h"
#include "common/system_script.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "platform/ui/slider.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_over_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/core/vyr2_debug.h"
#include "vyr2/items/item.h"
#include "vyr2/items/item_effects.h"
#include "vyr2/items/simple_base_camp_controller.h"

namespace VYR2 {
namespace {

// Counted in update steps, not seconds. `countStandingTime` caps the count at exactly this value,
// so `update` can test for it with >=.
constexpr float stepsBeforeGetOff = 60;
constexpr float secondsPerBatteryUnit = 3;
constexpr float gaugeOffset = 21;  // pixels, toward the driver's seat
constexpr float engineFadeStep = 0.05f;

}  // namespace

// The order matters. `holdWhileClungTo` goes first because the state it sets decides whether
// `ride` may drive or count. The check for throwing the rider off follows `ride`, which may have
// drained the last of the battery in this same step.
void BuggyController::update() {
  holdWhileClungTo();
  if (!inMain()) {
    if (GameManager::playerIsRiding()) idle();
    // Outside Main this also wipes a full count that `holdWhileClungTo` has just set, so the
    // get-off button slides away during scenes and windows.
    getOffTime = 0;
  } else if (GameManager::playerIsRiding()) {
    ride();
  }
  getOffTime >= stepsBeforeGetOff ? slideIn(*getOffButtonAnimation) : slideOut(*getOffButtonAnimation);
  SimpleBaseCampController::countDown(GameManager::haveSimpleBaseCampSendAcceptTime, *sendAcceptTimeText);
  const bool throwsOff = GameManager::buggyBattery <= 0 || GameManager::gameState == GameState::GameOver;
  if (GameManager::playerIsRiding() && throwsOff) GetOffButton();
  showGauges();
  soundEngine();
}

// With both lists empty it lifts only `canNotMove`; `canNotMove_damaged` and `vein` are left as
// they are.
void BuggyController::holdWhileClungTo() {
  if (GameManager::snails_buggyAdhesionList.empty() && GameManager::seaAnemone_buggyAdhesionList.empty()) {
    if (buggyState == BuggyState::canNotMove) buggyState = BuggyState::stay;
    return;
  }
  const bool ridden = GameManager::playerIsRiding();
  SetAnimation("run", false);
  buggyState = BuggyState::canNotMove;
  // A full count offers the way out at once, without the usual 60 steps of standing.
  getOffTime = ridden ? stepsBeforeGetOff : 0;
  if (!ridden) SetAnimation("idling", false);
}

void BuggyController::idle() {
  SetAnimation("run", false);
  SetAnimation("idling", true);
  buggyState = BuggyState::stay;
}

void BuggyController::ride() {
  // Held, as while he digs from it or a creature holds him in his seat, it forgets where it was going, as the
  // walker does.
  const bool atTheWheel = playerIs(PlayerState::buggyRide);
  if (atTheWheel && (buggyState == BuggyState::stay || buggyState == BuggyState::move))
    drive();
  else
    tapPosition = buggyPosition;
  // Counting here would reset to 0 the full count that `holdWhileClungTo` gave, since `canNotMove`
  // is not `stay`.
  if (buggyState != BuggyState::canNotMove) countStandingTime();
  drainBattery();
  if (GameManager::life > 0) return;
  // The player is inactive while riding, so he gets off before his own body is asked to play the
  // death.
  GetOffButton();
  thePlayer().SetAnimation("death", true);
  thePlayer().gameOverManager->GameOver();
}

// A held finger renews the goal each step, and a finger with no target halts the buggy. Once
// released, it drives on to the last goal unless `liftedAHold` cancels it. From x 1.0 to a goal of
// 1.5 at 0.2 a step it passes 1.2 and 1.4, lands on 1.5, and idles the step after.
void BuggyController::drive() {
  if (Input::held()) {
    const auto aim = finger_.target();
    if (!aim) {
      tapPosition = buggyPosition;
      return idle();
    }
    tapPosition = *aim;
  } else if (finger_.liftedAHold()) {
    tapPosition.x = buggyPosition.x;
  }
  // Exact comparison works because `stepToward` returns the goal itself on the last step.
  if (tapPosition.x == buggyPosition.x) return idle();
  // Set on each driving step, because `soundEngine` lowers the volume while it fades the engine
  // out.
  audioSource->setVolume(SystemScript::seVolume / SystemScript::maxVolume);
  SetAnimation("run", true);
  buggyState = BuggyState::move;
  face(tapPosition.x > buggyPosition.x ? BuggyDirection::right : BuggyDirection::left);
  buggyPosition.x = stepToward(buggyPosition.x, tapPosition.x, moveSpeed);
  object().setPosition(buggyPosition);
}

void BuggyController::countStandingTime() {
  getOffTime = buggyState == BuggyState::stay ? std::min(getOffTime + 1, stepsBeforeGetOff) : 0;
  const bool waiting = getOffTime > 0 && getOffTime < stepsBeforeGetOff;
  // A hit fills the count at once, so he can get off immediately. The flag is consumed only while
  // waiting: a hit recorded on the move stays pending until the buggy next stands.
  if (waiting && std::exchange(isDamage, false)) getOffTime = stepsBeforeGetOff;
}

// Time spent in BaseCamp is not counted, but what had built up before is kept.
void BuggyController::drainBattery() {
  if (GameManager::area == AreaList::BaseCamp) return;
  batteryDecreaseTime += Time::delta;
  if (batteryDecreaseTime < secondsPerBatteryUnit) return;
  batteryDecreaseTime = 0;
  DamageBattery(1);
}

void BuggyController::RecoverBattery(int recovery) {
  GameManager::buggyBattery = std::min<float>(GameManager::buggyBattery + recovery, Default::maxBuggyBattery);
}

// Has no effect unless `batteryUseMode` is on. The floor of 0 keeps the gauge from going negative:
// 2 left less 5 gives 0.
void BuggyController::DamageBattery(int damage) {
  if (VYR2Debug::batteryUseMode)
    GameManager::buggyBattery = std::max(GameManager::buggyBattery - damage, 0.f);
}

void BuggyController::BatteryChargeButton() {
  if (!inMain()) return;
  // Asked before looking for a pack, so a full battery gets its own message whether or not he
  // carries one.
  if (GameManager::buggyBattery >= Default::maxBuggyBattery) {
    return GameManager::dialog->SetDialog("バッテリーは満タンです", true);
  }
  if (hasBatteryPack()) return GameManager::menu->OpenItemWindow();
  GameManager::dialog->SetDialog(
      tr("バギーの充電に必要なバッテリーが足りません", "short of the battery to do"), true);
}

void BuggyController::showGauges() {
  batteryGuage->setValue(GameManager::buggyBattery);
  simpleBaseCamp->setActive(GameManager::sbcOnBuggy);
  simpleBaseCampGuage->setValue(GameManager::haveSimpleBaseCampBattery);
  gauge->setValue(GameManager::playerGageValue);
  gauge->object().localPosition.x = buggyDirection == BuggyDirection::right ? -gaugeOffset : gaugeOffset;
}

// The engine fades instead of cutting off: from full volume 1 it takes about 20 steps to reach 0,
// and only then stops.
void BuggyController::soundEngine() {
  if (isDriving) {
    if (!audioSource->isPlaying()) audioSource->play();
  } else if (audioSource->isPlaying()) {
    audioSource->setVolume(audioSource->volume() - engineFadeStep);
    if (audioSource->volume() <= 0) audioSource->stop();
  }
}

}  // namespace VYR2
