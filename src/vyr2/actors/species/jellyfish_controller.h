#pragma once

#include "platform/motion/tween.h"
#include "vyr2/actors/species/swooping_species.h"

namespace VYR2 {

// Settles on the player and shocks him three times; he cannot move meanwhile, unless he rides.
class JellyfishController : public SwoopingSpecies {
 public:
  JellyfishController();

  void Attack();
  void Die() override;

 private:
  void fly() override;
  void land() override;
  void startAttack() override { animator().setBool("attack", true); }
  void giveUp();
  void endStun();

  int attackCount = 0;
  bool stunning = false;
  Tween moveSequence;
};

}  // namespace VYR2
