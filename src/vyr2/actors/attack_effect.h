#pragma once

#include "platform/scene/scene.h"

namespace VYR2 {

// A bullet or a stone. It flies straight at where its target stood; the target detects the hit.
// Its first child is its picture.
class AttackEffect : public Component {
 public:
  Vec2 targetPosition;      // from its start to the point aimed at
  Ref<Object> enemyObject;  // set by whoever creates it
  float speed = 13;         // per cent of `targetPosition` a step

  // A copy of `projectile`, aimed at `target`.
  static Object& launch(const Template& projectile, Vec3 from, Ref<Object> target);
  // Whether `projectile` is still flying and meant for `target`.
  static bool aimedAt(const Object& projectile, const Object& target);
  // Replaces `projectile` by a copy of `hitEffect`, which lasts for `seconds`.
  static void burst(Object& projectile, const Template& hitEffect, float seconds);

  void start() override;
  void update() override;
};

}  // namespace VYR2
