#pragma once

#include "vyr2/actors/species/flying_species.h"

namespace VYR2 {

// Picks the player up, carries him to its own height and lets him fall.
class LadyBugController : public FlyingSpecies {
 public:
  enum class State { Normal, Lift, Release, Back, Wait };

  LadyBugController() : FlyingSpecies({.depth = 0}) {}

  State state = State::Normal;

  void Die() override;
  void onDisable() override;

 private:
  void fly() override;
  bool carrying() const { return state == State::Lift || state == State::Release; }
  void tireOfHovering();
  void descend();
  void grab();
  void lift();
  void dropPlayer();
  void putPlayerDown();
  void enter(State next);

  float movingTime = 0;  // seconds spent below its height
};

}  // namespace VYR2
