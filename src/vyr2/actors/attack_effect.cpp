/*
 * Launches bullets and stones and flies them along a fixed line. The launcher's launch sets the
 * target before start runs; start fixes the way, and update moves along it until the target is
 * gone or the lifetime ends. A target asks aimedAt whether a projectile is meant for it, and burst
 * replaces the projectile with a hit effect.
 */
#include "vyr2/actors/attack_effect.h"

#include <cmath>
#include <numbers>

#include "platform/motion/animator.h"
#include "vyr2/actors/enemy_controller.h"

namespace VYR2 {
namespace {

constexpr float lifetime = 15;
constexpr float burrowDepth = 1;

Vec2 aimPoint(const Object& target) {
  const Ref<EnemyController> creature = target.get<EnemyController>();
  const bool burrowing =
      creature && creature->enemyKind == EnemyKind::sandworm && creature->animator->getBool("move");
  // A sandworm on the move is aimed at 1 below its position.
  return target.position().xy() - Vec2{0, burrowing ? burrowDepth : 0};
}

// Its picture points to the right.
void pointAlong(Object& shot, Vec2 way) {
  shot.turned = way.x < 0;
  // The turn already mirrors left and right, so the angle uses the width without its sign: (-3, 3)
  // gives 45 degrees, turned.
  shot.child(0).localRotation = std::atan2(way.y, std::abs(way.x)) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

Object& AttackEffect::launch(const Template& projectile, Vec3 from, Ref<Object> target) {
  Object& shot = projectile.instantiate(from);
  shot.get<AttackEffect>()->enemyObject = target;
  // Not left to `start`, since it is drawn once before that.
  if (target) pointAlong(shot, aimPoint(*target) - from.xy());
  return shot;
}

bool AttackEffect::aimedAt(const Object& projectile, const Object& target) {
  const Ref<AttackEffect> flight = projectile.get<AttackEffect>();
  // A projectile already due for destruction no longer counts, so one hit isn't taken twice.
  return flight && !projectile.doomed() && flight->enemyObject.get() == &target;
}

void AttackEffect::burst(Object& projectile, const Template& hitEffect, float seconds) {
  hitEffect.instantiate(projectile.position()).destroyAfter(seconds);
  projectile.destroy();
}

void AttackEffect::start() {
  if (!enemyObject) return object().destroy();
  targetPosition = aimPoint(*enemyObject) - object().position().xy();
  object().destroyAfter(lifetime);
}

void AttackEffect::update() {
  if (!enemyObject) return object().destroy();
  // At 13 per cent a step it passes the aimed point in the eighth step and flies on.
  object().translate(targetPosition / 100 * speed);
}

}  // namespace VYR2
