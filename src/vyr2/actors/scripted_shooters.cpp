/*
 * Ties names called by the figures' clips to shots: each goes through fire(), which plays the gun
 * sound and launches the bullet at a target, and Atsushi's bullet alone is then given an
 * EventBullet with its hit effect.
 */
#include "vyr2/actors/scripted_shooters.h"

#include "vyr2/actors/attack_effect.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/story/event_bullet.h"

namespace VYR2 {
namespace {

Object& fire(const Template& bullet, const Object& muzzle, Ref<Object> target) {
  SEController::SetSE(Sound::Gun);
  return AttackEffect::launch(bullet, muzzle.position(), target);
}

}  // namespace

Anik::Anik() {
  expose("AnikAttack", [this] { AnikAttack(); });
  expose("AnikAttack2", [this] { AnikAttack2(); });
}

// Aims at the body, because the player's contact test compares a bullet's aim with character, not
// with his root object.
void Anik::AnikAttack() { fire(bullet, *gunPosition, thePlayer().character); }

void Anik::AnikAttack2() { fire(bullet, *gunPosition, whiteNonHead); }

Atsushi::Atsushi() {
  expose("Attack", [this] { Attack(); });
}

void Atsushi::Attack() {
  fire(bullet, *gunPosition, attackTarget).add<EventBullet>()->hitEffect_energyBullet =
      hitEffect_energyBullet;
}

}  // namespace VYR2
