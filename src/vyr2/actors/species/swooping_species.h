#pragma once

#include "vyr2/actors/species/flying_species.h"

namespace VYR2 {

// A flier that dives at the player's head, strikes if he is still there, climbs away and rests.
class SwoopingSpecies : public FlyingSpecies {
 public:
  enum class State { Normal, Attack, Back, Wait };

  SwoopingSpecies(Fall fall, float strikeHeight) : FlyingSpecies(fall), strikeHeight(strikeHeight) {}

  State state = State::Normal;

 protected:
  void fly() override;
  virtual void startAttack() = 0;

 private:
  float speed() const { return 2 * enemyController->moveSpeed; }
  void swoop();
  void climb();

  float strikeHeight;  // above the player
};

}  // namespace VYR2
