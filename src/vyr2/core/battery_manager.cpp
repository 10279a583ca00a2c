/*
 * Drains, refills and displays the suit's battery, whose charge lives in GameManager's statics.
 * The static calls may change it at any moment; update then redraws the gauge and derives the
 * empty flag from it.
 */
#include "vyr2/core/battery_manager.h"

#include "platform/motion/animator.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/vyr2_debug.h"

namespace VYR2 {

using G = GameManager;

void BatteryManager::DamageBattery(int damage) {
  // The floor at 0 matters: a negative charge means "to be filled", so the next start would turn
  // it into a full battery.
  if (VYR2Debug::batteryUseMode) G::battery = std::max(0.f, G::battery - static_cast<float>(damage));
}

void BatteryManager::RecoverBattery(int recovery) {
  recover(G::battery, recovery, pri_maxBattery, pri_effect);
}

void BatteryManager::SetGage() {
  pri_maxBattery = G::fullBattery();
  resize(pri_maxBattery);
}

void BatteryManager::start() {
  pri_effect = effect;
  SetGage();
  if (G::battery < 0) G::battery = pri_maxBattery;
}

void BatteryManager::update() {
  show(G::battery, pri_maxBattery);
  G::batteryEmptyFlag = G::battery <= 0;
  batteryEmpty->setActive(G::batteryEmptyFlag);
  animator->setBool("emergency", G::emergencyTemperatureFlag && G::exposedToClimate());
}

}  // namespace VYR2
