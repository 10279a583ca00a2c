/*
 * Applies damage and recovery to the life held in GameManager, and draws the gauge from it on each
 * update. Both are static, so start has to pass the gauge's effect and full life to the statics
 * that RecoverLife uses.
 */
#include "vyr2/core/life_manager.h"

#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/camera_shake.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/se_controller.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr float shakeSeconds = 0.25f;
constexpr float shakeMagnitude = 0.1f;

}  // namespace

void LifeManager::DamageLife(int damage, DamageType _damageType) {
  if (G::gameState == GameState::Event) return;
  damageType = _damageType;
  if (G::gameState != GameState::AreaChange && G::cameraShake) {
    G::cameraShake->Shake(shakeSeconds, shakeMagnitude);
  }
  SEController::SetSE(Sound::Hurt);
  // Stops at 0 because start takes a negative life as one to be filled: 30 damage at 20 life
  // leaves 0, not -10.
  G::life = std::max(0.f, G::life - static_cast<float>(damage));
  if (G::targetBuggy && G::playerIsRiding()) {
    // Assigned, not just raised: a hit in any state but stay clears the flag.
    G::targetBuggy->isDamage = G::targetBuggy->buggyState == BuggyController::BuggyState::stay;
  }
}

void LifeManager::RecoverLife(int recovery) { recover(G::life, recovery, pri_maxLife, pri_effect); }

void LifeManager::SetGage() {
  pri_maxLife = G::fullLife();
  resize(pri_maxLife);
}

void LifeManager::start() {
  pri_effect = effect;
  SetGage();
  if (G::life < 0) G::life = pri_maxLife;
}

void LifeManager::update() { show(G::life, pri_maxLife); }

}  // namespace VYR2
