// What a creature does in each state.
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/enemy_controller.h"

namespace VYR2 {
namespace {

using StayMode = EnemyController::EnemyStayMode;

constexpr int averageStepsPerMode = 200;
constexpr float patrolPace = 0.5f;
constexpr float secondsPerStareHit = 1;

bool tiresOfMode() { return Random::range(0, averageStepsPerMode) == 0; }

// The + 1 is there so that `moveRight`, the last value, can be drawn too. Drawing `none` is
// harmless: `patrol` just draws again on its next step.
StayMode drawPatrolMode() {
  return static_cast<StayMode>(
      Random::range(static_cast<int>(StayMode::none), static_cast<int>(StayMode::moveRight) + 1));
}

// Switches both bodies, so the effect is right whether he walks or rides.
void showEyeEffects(bool shown) {
  thePlayer().eyeEffect->setActive(shown);
  GameManager::targetBuggy->eyeEffect->setActive(shown);
}

}  // namespace

// An event comes before everything, even death. A dead or stopped creature then keeps its
// animations and warning sign as they are. A frozen one stays alerted but stands still with its
// sign hidden.
void EnemyController::act() {
  if (GameManager::gameState == GameState::Event) return waitForEvent();
  if (dead() || enemyState == EnemyState::stop) return;
  const bool frozen = enemyStayMode == EnemyStayMode::warningWait;
  if (!alerted()) {
    animator->setBool("attack", false);
    is(EnemyKind::whiteMonster) ? stopStaring() : patrol();
  } else if (frozen) {
    stopAnimations();
  } else if (is(EnemyKind::whiteMonster)) {
    stare();
  } else {
    attacking() ? attack() : chase();
  }
  showWarning(alerted() && !frozen);
}

void EnemyController::waitForEvent() {
  if (enemyStayMode == EnemyStayMode::eventWait) {
    // Leaving `eventWait` here means the animations are stopped once, and `patrol` draws a fresh
    // mode after the event.
    enemyStayMode = EnemyStayMode::none;
    stopAnimations();
  }
  showWarning(false);
}

void EnemyController::chase() {
  if (traits().attackAnimation || traits().walks) animator->setBool("attack", false);
  const bool rolls = is(EnemyKind::rolybug);
  setWalking(!rolls, rolls);
  faceToward(distanceX);
  object().setX(stepToward(object().x(), target->x(), moveSpeed));
}

void EnemyController::attack() {
  if (traits().attackAnimation) {
    animator->setBool("attack", true);
    if (traits().walks) animator->setBool(is(EnemyKind::rolybug) ? "rolling" : "move", true);
  }
  if (traits().turns) faceToward(distanceX);
}

void EnemyController::patrol() {
  if (enemyStayMode == EnemyStayMode::none) {
    setWalking(false);
    enemyStayMode = drawPatrolMode();
  } else if (enemyStayMode == EnemyStayMode::stay) {
    animator->setBool("rolling", false);
    if (tiresOfMode()) enemyStayMode = EnemyStayMode::none;
  } else if (enemyStayMode == EnemyStayMode::moveLeft) {
    patrolToward(-1);
  } else if (enemyStayMode == EnemyStayMode::moveRight) {
    patrolToward(1);
  }
}

void EnemyController::patrolToward(float direction) {
  setWalking(true);
  faceToward(direction);
  object().translate({direction * moveSpeed * patrolPace, 0});
  // The big octopus has no bounds.
  const Ref<Object> bound = direction < 0 ? leftPoint : rightPoint;
  // Tiring is tested before the bound, so it may rest at or past a bound. If it then draws the
  // outward direction, it takes one more step before turning.
  if (tiresOfMode()) {
    enemyStayMode = EnemyStayMode::none;
  } else if (bound && (object().x() - bound->x()) * direction >= 0) {
    enemyStayMode = direction < 0 ? EnemyStayMode::moveRight : EnemyStayMode::moveLeft;
  }
}

// Damages by time, not through a clip. The clock runs only while attacking; dropping back to a
// mere warning resets it, so the next hit needs more than a full second again.
void EnemyController::stare() {
  whiteMonsterAttackFlag = true;
  animator->setBool("attack", true);
  showEyeEffects(true);
  faceToward(distanceX);
  whiteMonsterAttackTime = attacking() ? whiteMonsterAttackTime + Time::delta : 0;
  if (whiteMonsterAttackTime <= secondsPerStareHit) return;
  whiteMonsterAttackTime = 0;
  LifeManager::DamageLife(hitPoint);
}

void EnemyController::stopStaring() {
  // `onDisable` calls this for creatures of every kind, and the effects are shared. The flag lets
  // only the one that switched them on switch them off, so another's stare is not cut short.
  if (std::exchange(whiteMonsterAttackFlag, false)) showEyeEffects(false);
  whiteMonsterAttackTime = 0;
}

// `rolling` defaults to false, so `setWalking(false)` clears both flags.
void EnemyController::setWalking(bool walking, bool rolling) {
  if (!traits().walks) return;
  animator->setBool("move", walking);
  animator->setBool("rolling", rolling);
}

void EnemyController::stopAnimations() {
  animator->setBool("attack", false);
  setWalking(false);
}

}  // namespace VYR2
