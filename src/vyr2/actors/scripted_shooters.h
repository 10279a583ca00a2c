#pragma once

#include "platform/scene/scene.h"

namespace VYR2 {

// Story figures whose clips fire harmless bullets.

class Anik : public Component {
 public:
  Anik();

  Template bullet;
  Ref<Object> gunPosition;
  Ref<Object> whiteNonHead;

  void AnikAttack();   // at the player
  void AnikAttack2();  // at the guard
};

class Atsushi : public Component {
 public:
  Atsushi();

  Template bullet;
  Ref<Object> gunPosition;
  Ref<Object> attackTarget;
  Template hitEffect_energyBullet;

  void Attack();
};

}  // namespace VYR2
