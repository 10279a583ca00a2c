/*
 * Advances the play time and the player's needs by one step per update. In Main the battery
 * drains, an empty battery costs life, poison hurts and the big octopus is timed; drinks and
 * insect spray are looked after in other states too. The methods meet through GameManager's static
 * flags, which other code such as ShipController also sets, while the timers and the poison's
 * afterlife are kept in Survival.
 */
#include "vyr2/core/survival.h"

#include "platform/core/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/core/battery_manager.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/core/start_order.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/event_point.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr float drainPeriod = 1;
constexpr int emptyBatteryDamage = 10;
constexpr float poisonPeriod = 3;
constexpr int poisonDamage = 3;
constexpr int lingeringPoisonTicks = 3;

// Advances a timer by one step. At the end of its period it starts again, dropping the fraction.
bool ticks(float& timer, float period) {
  timer += Time::delta;
  if (timer < period) return false;
  timer = 0;
  return true;
}

int batteryDrain() {
  // Charge lost per second: 1 when sheltered, 2 when exposed to snow, 3 when exposed to any other
  // temperature.
  if (!G::exposedToClimate()) return 1;
  return G::areaTemperature == AreaTemperature::Snow ? 2 : 3;
}

void tickBigOctopus() {
  if (!G::octpus) return;
  // Any step without the flag puts the time back to 0, so each emergence gets its full length.
  G::octpusBig_EmergenceTime = G::octpusBig_EmergenceFlag ? G::octpusBig_EmergenceTime + Time::delta : 0;
  if (G::octpusBig_EmergenceTime >= Default::octpusBigEmergenceTime) {
    G::octpus->get<OctpusBigController>()->returnFlag = true;
  }
  G::octpus->setActive(G::octpusBig_EmergenceFlag);
}

void showTutorialButtons(bool shown) {
  G::tutorial->tutorialButton->setActive(shown);
  G::tutorial->tutorialButton_buggy->setActive(shown);
}

void tickDrink(bool& drinking, float& secondsLeft, Image& icon) {
  icon.object().setActive(drinking);
  if (G::gameState == GameState::Main) {
    // Without a drink the time is held at full, so the next one starts complete. Outside Main it
    // stands still, and the icon keeps its fill.
    secondsLeft = drinking ? secondsLeft - Time::delta : Default::maxDrinkTime;
    if (secondsLeft <= 0) drinking = false;
  }
  icon.fillAmount = secondsLeft / Default::maxDrinkTime;
}

void wearOffSpray() {
  // The spray lasts while anything still clings to the player or he cannot move.
  if (G::insectSprayFlag && !G::anythingClings() && G::targetPlayer->playerState != PlayerState::canNotMove) {
    G::insectSprayFlag = false;
  }
}

}  // namespace

Survival::Survival() { order = StartOrder::gameManager; }

void Survival::update() {
  G::playTime += Time::delta;
  playTimeText->text = G::GetPlayTime(static_cast<uint64_t>(G::playTime));
  if (G::gameState == GameState::Main) {
    tickBattery();
    tickLife();
    tickPoison();
    tickBigOctopus();
    if (G::tutorial->isViewing) showTutorialButtons(true);
  } else {
    showTutorialButtons(false);
  }
  tickDrink(G::hotDrinkingFlag, G::hotDrinkingTime, *hotDrink);
  tickDrink(G::coldDrinkingFlag, G::coldDrinkingTime, *coldDrink);
  wearOffSpray();
}

void Survival::tickBattery() {
  // In the base camp the timer is not even advanced, so a part of a second begun outside is kept
  // until he leaves.
  if (G::area == AreaList::BaseCamp || !ticks(batteryDecreaseTime, drainPeriod)) return;
  BatteryManager::DamageBattery(batteryDrain());
  const bool half = G::battery <= G::fullBattery() / 2;
  if (half && batteryEvent && !EventManager::CheckFlag(EventFlagList::FIRST_HALFBATTERY)) {
    batteryEvent->PlayEvent();
  }
}

void Survival::tickLife() {
  if (!G::batteryEmptyFlag) {
    // Starting from 0 gives a full second between the battery running out and the first damage.
    lifeDecreaseTime = 0;
  } else if (ticks(lifeDecreaseTime, drainPeriod)) {
    LifeManager::DamageLife(emptyBatteryDamage);
  }
}

void Survival::tickPoison() {
  // Taking the request clears it, so one cure acts once. It must precede the exposure check, and
  // it drops `poisonDamageFlag` too, or the poison would start again in the same step.
  if (std::exchange(G::detoxificationFlag, false)) {
    G::poisonDamageFlag = false;
    endPoison();
  }
  if (G::poisonDamageFlag) {
    poisonDamageRugFlag = true;
    // Held at 0 during exposure, so the lingering ticks are counted from its end.
    poisonDamageEndCount = 0;
    showPoison(true);
  }
  if (!poisonDamageRugFlag) {
    poisonDamageTime = 0;
  } else if (ticks(poisonDamageTime, poisonPeriod)) {
    LifeManager::DamageLife(poisonDamage);
    // After exposure ends three more ticks follow, 3 x 3 = 9 damage, and the third ends the
    // poison. The timer is not restarted at that point, so the first of them can come in less than
    // 3 seconds.
    if (!G::poisonDamageFlag && ++poisonDamageEndCount >= lingeringPoisonTicks) endPoison();
  }
}

void Survival::endPoison() {
  poisonDamageRugFlag = false;
  poisonDamageEndCount = 0;
  showPoison(false);
}

void Survival::showPoison(bool shown) {
  poisonEffectForLife->setActive(shown);
  for (const Ref<Object>& effect : poisonEffects) effect->setActive(shown);
}

}  // namespace VYR2
