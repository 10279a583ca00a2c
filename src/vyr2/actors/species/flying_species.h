#pragma once

#include "vyr2/actors/species/enemy_species.h"

namespace VYR2 {

// A flier. When it is killed it falls, and drops its items where it lands.
class FlyingSpecies : public EnemySpecies {
 public:
  struct Fall {
    float step = 0.3f;
    float depth = 0.5f;  // of its resting place below the ground line
    float corpseSeconds = EnemyController::corpseSeconds;
  };

  explicit FlyingSpecies(Fall fall) : fall(fall) {}

  void begin() override { initPositionY = object().y(); }
  void step() final;
  void Die() override;

 protected:
  static constexpr float restSeconds = 4;  // between two swoops

  // Its step while it lives.
  virtual void fly() {}
  virtual void land();
  bool belowItsHeight() const;

  float initPositionY = 0;

 private:
  Fall fall;
  bool falling = false;
};

}  // namespace VYR2
