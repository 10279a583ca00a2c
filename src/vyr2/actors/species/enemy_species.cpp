/*
 * Holds the movement, damage and spray recoil that the kinds of creature share. Speeds are
 * distances per call, so the kinds call these once a step.
 */
#include "vyr2/actors/species/enemy_species.h"

#include "vyr2/actors/encounter.h"

namespace VYR2 {

void EnemySpecies::Die() { enemyController->fadeAway(); }

void EnemySpecies::strike() const { hurtPlayer(enemyController->hitPoint); }

void EnemySpecies::approach(float speed, float gap) {
  // On the same spot there is no side to move toward.
  if (enemyController->distanceX == 0) return;
  const float direction = enemyController->distanceX < 0 ? -1 : 1;
  const float goal = thePlayer().object().x() - direction * gap;
  const float next = object().x() + direction * speed;
  // With the player at 10, a gap of 1.5 and a speed of 1, a creature at 8 would reach 9, past the
  // goal of 8.5, and is put at 8.5.
  const bool passes = (next - goal) * direction > 0;
  object().setX(passes ? goal : next);
  if (!passes) enemyController->faceToward(direction);
}

bool EnemySpecies::riseTo(float height, float speed) {
  const float next = object().y() + speed;
  object().setY(std::min(next, height));
  return next >= height;
}

bool EnemySpecies::sinkTo(float height, float speed) {
  const float next = object().y() - speed;
  object().setY(std::max(next, height));
  return next <= height;
}

void EnemySpecies::recoilFromSpray() {
  constexpr float dazedSeconds = 3;
  enemyController->animator->setBool("attack", false);
  enemyController->enemyState = EnemyController::EnemyState::stop;
  after(dazedSeconds, [this] { StartMoving(); });
}

void EnemySpecies::StartMoving() {
  // It may have died while dazed, and must not be set going again.
  if (!enemyController->dead()) enemyController->enemyState = EnemyController::EnemyState::stay;
}

}  // namespace VYR2
