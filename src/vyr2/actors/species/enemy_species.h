#pragma once

#include "platform/motion/animator.h"
#include "vyr2/actors/enemy_controller.h"

namespace VYR2 {

// What one kind of creature does beyond the shared rules. It sits beside the creature's controller.
class EnemySpecies : public Component {
 public:
  Ref<EnemyController> enemyController;

  // At the end of the controller's start.
  virtual void begin() {}
  // At the end of each of the controller's steps.
  virtual void step() {}
  // Its part of the death sequence, which has to take the body off the field in the end.
  virtual void Die();

 protected:
  static constexpr float secondsPerBite = 1;

  Animator& animator() const { return *enemyController->animator; }
  // Deals the creature's `hitPoint`.
  void strike() const;
  // Moves sideways toward the player, facing that way, and stops `gap` short without turning.
  void approach(float speed, float gap = 0);
  // Both return whether it has arrived.
  bool riseTo(float height, float speed);
  bool sinkTo(float height, float speed);
  // Holds the creature still for a while.
  void recoilFromSpray();

 private:
  void StartMoving();
};

}  // namespace VYR2
