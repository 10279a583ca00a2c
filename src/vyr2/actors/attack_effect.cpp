#include "vyr2/actors/attack_effect.h"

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
  return target.position().xy() - Vec2{0, burrowing ? burrowDepth : 0};
}

}  // namespace

Object& AttackEffect::launch(const Template& projectile, Vec3 from, Ref<Object> target) {
  Object& shot = projectile.instantiate(from);
  shot.get<AttackEffect>()->enemyObject = target;
  // Not left to `start`, since it is drawn once before that.
  shot.turned = target && from.x > target->x();
  return shot;
}

bool AttackEffect::aimedAt(const Object& projectile, const Object& target) {
  const Ref<AttackEffect> flight = projectile.get<AttackEffect>();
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
  object().translate(targetPosition / 100 * speed);
}

}  // namespace VYR2
