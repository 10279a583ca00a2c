// What touches a creature: barriers, exits, and the player's weapons.
#include "vyr2/actors/attack_effect.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/core/stop_point.h"

namespace VYR2 {
namespace {

constexpr int bulletDamage = 75, stoneDamage = 25, knifeDamage = 30, knifeDamagePerLevel = 5;
constexpr int gilbertBonus = 15;
constexpr float bulletBurstSeconds = 2, stoneBurstSeconds = 0.3f;
constexpr float barrierDropSpacing = 0.7f, exitDropSpacing = 0.8f;

int withBuddy(int damage) { return damage + (GameManager::followBuddy == Buddy::Gilbert ? gilbertBonus : 0); }

// Which way the area lies from a side exit; 0 for anything else.
float inwardFrom(const Object& other) {
  return other.tag == "nextAreaLeft" ? 1 : other.tag == "nextAreaRight" ? -1 : 0;
}

}  // namespace

// At knife level 2 a stab does 30 + 5 * 2 = 40, or 55 with Gilbert along.
void EnemyController::Damage_Knife() {
  DamageLife(withBuddy(knifeDamage + knifeDamagePerLevel * GameManager::knifeLevel));
}

void EnemyController::DamageLife(int damage) {
  if (dead()) return;
  // Clamping at 0 makes the exact test for death below valid.
  life = std::max(life - damage, 0.f);
  if (life == 0) DieEnemy();
  // A hit rouses a resting creature even if the player is beyond its discovery range.
  if (enemyState == EnemyState::stay) enemyState = EnemyState::warning;
  runIfSet(onHurt);
}

// A spacing of 0 counts as false, so anything that is not a side exit falls through to the
// projectile tests. `EventEnergyBullet` bursts on its target without costing it life.
void EnemyController::onContactStay(Object& other) {
  if (const Ref<StopPoint> stop = StopPoint::of(other)) {
    if (other.name != "StopPoint_notColEnemy") stopAt(*stop);
  } else if (const float spacing = inwardFrom(other) * exitDropSpacing) {
    lineUpDrops(spacing, spacing);
  } else if (other.tag == "energyBullet") {
    takeShot(other, hitEffect_energyBullet, bulletBurstSeconds, bulletDamage);
  } else if (other.tag == "stone") {
    takeShot(other, hitEffect_stone, stoneBurstSeconds, stoneDamage);
  } else if (other.tag == "EventEnergyBullet" && VYR2::AttackEffect::aimedAt(other, object())) {
    VYR2::AttackEffect::burst(other, hitEffect_energyBullet, bulletBurstSeconds);
  }
}

void EnemyController::onContactExit(Object& other) {
  if (other.tag != StopPoint::tag && inwardFrom(other) == 0) return;
  // Puts back the places recorded in `start`. The loop runs over that record, so it does nothing
  // while the record is still empty.
  for (size_t i = 0; i < initDropPositions.size(); ++i)
    dropPositions[i]->localPosition = initDropPositions[i];
}

// The drops are lined up on every contact, even when the creature itself is not held. At x 5
// against a `right` stop they lie at 5, 4.3 and 3.6, away from the barrier.
void EnemyController::stopAt(const StopPoint& stop) {
  if (stop.stops(object().x())) {
    setWalking(false);
    object().setX(stop.x());
    enemyStayMode = EnemyStayMode::none;
  }
  lineUpDrops(0, stop.stopType == StopPoint::StopType::right ? -barrierDropSpacing : barrierDropSpacing);
}

// Keeps its drops where the player can reach them, whichever way it faces.
void EnemyController::lineUpDrops(float firstX, float spacing) {
  for (size_t i = 0; i < dropPositions.size(); ++i)
    dropPositions[i]->setX(object().x() + firstX + spacing * i);
}

void EnemyController::takeShot(Object& projectile, const Template& hitEffect, float effectSeconds,
                               int damage) {
  // Returning before the burst lets a shot pass through a corpse, or through a creature it was not
  // aimed at.
  if (dead() || !VYR2::AttackEffect::aimedAt(projectile, object())) return;
  VYR2::AttackEffect::burst(projectile, hitEffect, effectSeconds);
  DamageLife(withBuddy(damage));
}

}  // namespace VYR2
