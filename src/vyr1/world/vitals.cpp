/*
 * Keeps the life and battery meters: each loads its level and value in start, draws its share of
 * the maximum in update, and saves on a scene change or on quitting. The values are static, so
 * other code can drain them through DM and BatteryDM without a meter at hand. The two meet in
 * emptyFlag, which the battery sets and the life meter reads to drain life. Draining, recovering
 * and drawing all skip a value that is still unset.
 */
#include "vyr1/world/vitals.h"

#include "platform/core/clock.h"
#include "platform/motion/particles.h"
#include "platform/ui/slider.h"
#include "vyr1/items/main_status.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/game_over.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

constexpr float frameHeight = 36, barHeight = 56, frameBorders = 8;
constexpr int emptyBatteryDamage = 10;
constexpr float emptyBatteryPeriod = 1;

float shareOf(int value, int maximum) { return static_cast<float>(value) / static_cast<float>(maximum); }

// Stops at 0, so a loss of 10 from 4 leaves 0 and can't produce the -1 that stands for unset.
void lose(int& value, int amount) {
  if (value != Meter::unset) value = std::max(value - amount, 0);
}

void saveVital(KEY key, int value) {
  SaveData::SetInt(keyOf(key), value);
  SaveData::Save();
}

}  // namespace

int Meter::loadLevel(KEY key, int& level) {
  const int stored = SaveData::GetInt(keyOf(key));
  level = std::clamp(stored, mainstatus::lowestLevel, mainstatus::highestLevel);
  if (level != stored) saveVital(key, level);
  const int maximum = level * pointsPerLevel;
  // A level of 3 would give a maximum of 90, a frame 90 wide and a bar of 82.
  waku->size = {static_cast<float>(maximum), frameHeight};
  slider->object().size = {waku->size.x - frameBorders, barHeight};
  return maximum;
}

void Meter::recover(int& value, int amount, int maximum) {
  if (value == unset) return;
  if (value < maximum) setEffect();
  value = std::min(value + amount, maximum);
}

// The ship recovers at every step; one burst is left to play out before the next.
void Meter::setEffect() {
  if (effect->count() == 0) effect->restart();
  effect->object().setActive(true);
}

void HP::DM(int d) { lose(hp, d); }

void HP::save() { saveVital(KEY::initHp, hp); }

void HP::start() {
  instance = this;
  maxHP = loadLevel(KEY::hpLevel, mainstatus::MAXHP);
  const int stored = SaveData::GetInt(keyOf(KEY::initHp), unset);
  // A stored 0, left when life ran out, gives full life again, just as an unset value does.
  hp = stored <= 0 ? maxHP : std::min(stored, maxHP);
}

void HP::update() {
  if (hp == unset) return;
  slider->setValue(shareOf(hp, maxHP));
  if (hp > 0) {
    // The flag lets die run once for each fall to 0; life above 0 arms it again.
    gameoverflag = false;
  } else if (!std::exchange(gameoverflag, true)) {
    die();
  }
  D->setActive(battery::emptyFlag);
  if (battery::emptyFlag && playerInControl()) sufferEmptyBattery();
}

void HP::die() {
  if (buggyMode() != BuggyMode::Parked) buggy::instance->getoffbtn();
  // Set after getting off, so that Dying stands whatever mode getoffbtn leaves behind.
  move::movemode = MoveMode::Dying;
  Gameover->OpenGameOver();
}

void HP::sufferEmptyBattery() {
  // The clock begins at 0, so the first step with an empty battery hurts at once; after that 10
  // points go each second.
  timeleft -= Time::delta;
  if (timeleft > 0) return;
  timeleft = emptyBatteryPeriod;
  cameramove::shake(0.05f, 0.1f);
  DM(emptyBatteryDamage);
}

void battery::BatteryDM(int d) { lose(Battery, d); }

void battery::save() { saveVital(KEY::initBattery, Battery); }

void battery::start() {
  instance = this;
  maxbattery = loadLevel(KEY::batteryLevel, mainstatus::MAXbattery);
  const int stored = SaveData::GetInt(keyOf(KEY::initBattery), unset);
  // Unlike life, a stored 0 is kept: an empty battery is still empty after loading.
  Battery = stored < 0 ? maxbattery : std::min(stored, maxbattery);
  emptyFlag = Battery == 0;
}

void battery::update() {
  if (Battery == unset) return;
  slider->setValue(shareOf(Battery, maxbattery));
  emptyFlag = Battery == 0;
}

}  // namespace VYR1
