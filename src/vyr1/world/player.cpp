/*
 * Brings the player into a scene, steps his mode in each update and runs down his battery and woo
 * blood. start places him and, unless he rides or is dying, holds him in Locked while the fade
 * runs; uncovered then settles the mode from premode and the stored one. update tests the static
 * movemode again and again, and its handlers may change it, so a later test can already see the
 * new mode. The drains come last and need the player in control.
 */
#include "vyr1/world/player.h"

#include <utility>

#include "common/fade.h"
#include "common/system_script.h"
#include "platform/core/clock.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "vyr1/items/main_status.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/map.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/standings.h"
#include "vyr1/world/stop_point.h"
#include "vyr1/world/temperature.h"
#include "vyr1/world/vitals.h"

// The player's start, frame and vitals. Walking and jumping are in player_movement.cpp, the automatic attack
// in player_targeting.cpp.
namespace VYR1 {
namespace {

constexpr float zoneDelay = 0.1f, mapDelay = 0.3f, damageSeconds = 0.5f;
constexpr float consumeSecond = 1;
constexpr float wooBloodSeconds = 60;

// The battery cost of one drain: 1 in the normal zone or when protected, otherwise 2 in snow and 3
// in the remaining zones.
int drainIn(Zone zone) {
  if (zone == Zone::normal || ondo::protectedIn(zone)) return 1;
  return zone == Zone::snow ? 2 : 3;
}

Vec2 shadowOffset(const Animator& anim) {
  if (anim.inState("attack1") || anim.inState("attack2")) return {-0.3f, -0.87f};
  if (anim.inState("dig")) return {-0.2f, -0.95f};
  return {0.15f, -0.87f};
}

}  // namespace

void move::start() {
  _noppoObj = Scene::find("noppo");
  wooEf->setActive(SystemScript::woobloodflag);
  after(zoneDelay, [this] { ondorug(); });
  // Kept before the next line can overwrite it with Locked, because uncovered must still know
  // whether he arrived by warping.
  premode = movemode;
  if (!playerRides() && movemode != MoveMode::Dying) movemode = MoveMode::Locked;
  placeAt(resumePlace());
  face(storedFacing(KEY::initMuki));
  after(mapDelay, [this] { maprug(); });
  Scene::find<Fade>("FadeCanvas")->FadeOut(fadeStep, bind(instance, &move::uncovered));
}

// A stored game that left him in a lake, where no walker can be, brings him ashore; a ride carries on.
Vec2 move::resumePlace() const {
  const Vec2 stored = storedPlace(KEY::initPos, SystemScript::pos);
  const Vec2 dry = ashore(Scene::name(), stored);
  if (playerRides() || dry == stored) return stored;
  SaveData::SetVector2(keyOf(KEY::initPos), dry);
  SaveData::Save();
  return dry;
}

void move::uncovered() {
  if (playerDead()) return;  // a rider can die under the cover
  const auto stored = static_cast<MoveMode>(SaveData::GetInt(keyOf(KEY::initMode)));
  // A ride that carries on keeps its stored Riding. If the store says Riding but start has locked
  // him, he resumes on foot, and Free replaces it in the store.
  if (stored != MoveMode::Riding || movemode == MoveMode::Locked) {
    if (premode == MoveMode::Warping) movemode = MoveMode::Warping;
    if (movemode == MoveMode::Locked) movemode = MoveMode::Free;
    storeMoveMode();
    SaveData::Save();
  }
  // `stored` was read before storeMoveMode could overwrite the key, so these tests still see how
  // the game was left.
  if (stored == MoveMode::Riding && !playerRides()) {
    maprug();  // the pin goes on the current cell, which a new launch does not know yet
    mappop::pin4();
  }
  if (stored == MoveMode::Dying) {
    countedDeath = true;
    HP::hp = 0;
  }
}

void move::ondorug() { _ondo = ondo::instance->getondo(); }

void move::maprug() { serchTag(object(), "mappoint")->get<mappoint>()->mapS(); }

void move::update() {
  shadow->object().localPosition = shadowOffset(*anim);
  // A false result ends the whole frame here, so neither the battery nor the woo blood runs down
  // in it.
  if (movemode == MoveMode::Free && !playFreely()) return;
  if (movemode == MoveMode::Locked || movemode == MoveMode::Warping || playerRides()) {
    anim->setBool("move", false);
    stopAttacking();
  }
  if (movemode == MoveMode::Dying) die();
  if (movemode == MoveMode::GettingOff) finishGettingOff();
  if (movemode == MoveMode::Jumping) fly();
  if (movemode == MoveMode::ToNoppo) walkToNoppo();
  if (!playerInControl()) return;
  if (Scene::name() != baseScene) drainBattery();
  dryWooBlood();
}

void move::die() {
  anim->setBool("death", true);
  // exchange clears the flag as it reads it: one death passes uncounted, and the next adds to
  // Deadcount again.
  if (!std::exchange(countedDeath, false)) {
    SaveData::SetInt(keyOf(KEY::initDeadCount), ++mainstatus::Deadcount);
    SaveData::Save();
  }
  placeAt(object().position().xy());
  // Leaving Dying here keeps the next update from calling die, and counting the death, a second
  // time.
  movemode = MoveMode::Locked;
}

void move::Continue() { anim->setBool("death", false); }

void move::setDamageAnimation() {
  anim->setBool("damage", true);
  after(damageSeconds, [this] { damagerug(); });
}

void move::damagerug() { anim->setBool("damage", false); }

void move::setVisible(bool visible) {
  figure->color.a = visible ? 1 : 0;
  shadow->color.a = visible ? shadow_alpha : 0;
}

void move::drainBattery() {
  timeleft -= Time::delta;
  if (timeleft > 0) return;
  // The count restarts from a full second, without carrying over an overshoot. While _ondo is
  // still empty, the second passes without a drain.
  timeleft = consumeSecond;
  if (_ondo) battery::BatteryDM(drainIn(*_ondo));
}

void move::takeWooBlood() {
  SystemScript::woobloodflag = true;
  // Taking blood again while smeared restarts the 60 seconds and does not add to them.
  SystemScript::woobloodtime = wooBloodSeconds;
  wooEf->setActive(true);
}

void move::washOffWooBlood() {
  SystemScript::woobloodflag = false;
  SystemScript::woobloodtime = wooBloodSeconds;
  wooEf->setActive(false);
}

void move::dryWooBlood() {
  if (!SystemScript::woobloodflag) return;
  SystemScript::woobloodtime -= Time::delta;
  if (SystemScript::woobloodtime < 0) washOffWooBlood();
}

void move::onContactStay(Object& other) {
  const bool stopsHim =
      other.tag == "stoppoint" && other.getInChildren<stoppoint>()->no != stoppoint::Kind::BuggyWall;
  if (stopsHim && stopAtWall(other)) anim->setBool("move", false);
  if (other.tag == "mizutamari") washOffWooBlood();
}

void move::EndAppilication() {
  storeStandings();
  SaveData::Save();
}

}  // namespace VYR1
