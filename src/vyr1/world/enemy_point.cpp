/*
 * Keeps a place supplied with one creature: spawns it when the clock is due, fades it in, and
 * restarts the clock on finding its death mark. The mark passes through the settings store under
 * the creature's name, so the dying creature needs no link to its point.
 */
#include "vyr1/world/enemy_point.h"

#include "platform/io/preferences.h"
#include "platform/render/sprite.h"
#include "vyr1/world/areas.h"
#include "vyr1/world/enemy.h"

namespace VYR1 {
namespace {

constexpr float fadeInStep = 0.05f;
constexpr float caveBrightness = 0.5f;

std::string deathKey(const std::string& objectName) { return "dethflag_" + objectName; }

}  // namespace

void enemypoint::markDead(const std::string& objectName) {
  Preferences::setInt(deathKey(objectName), 1);
  Preferences::save();
}

void enemypoint::update() {
  noticeDeath();
  if (enemyflag == Flag::Waiting && clock.due()) enemyflag = Flag::Due;
  // Even when the time is up, the old body must have finished fading and vanished first.
  if (enemyflag == Flag::Due && !enObj) spawn();
  if (fadein > 0 && enObj) fadeIn();
}

void enemypoint::noticeDeath() {
  if (Preferences::getInt(deathKey(objectName())) != 1) return;
  Preferences::setInt(deathKey(objectName()), 0);
  enemyflag = Flag::Waiting;
  clock.restart();
}

void enemypoint::spawn() {
  enObj = enemyObj.instantiate(object().position());
  // The creature hands this name to markDead() when it dies, so it must match the key that
  // noticeDeath() reads.
  enObj->name = objectName();
  enemyflag = Flag::Spawned;
  const float brightness = currentArea()->background == Background::cave ? caveBrightness : 1;
  enObj->get<enemyAI>()->figure->color = {brightness, brightness, brightness};
  fadein = fadeInStep;
}

void enemypoint::fadeIn() {
  fadein += fadeInStep;
  enObj->tint.a = std::min(fadein, 1.f);
  if (fadein >= 1) fadein = 0;
}

}  // namespace VYR1
