#pragma once

#include "vyr2/actors/species/flying_species.h"

namespace VYR2 {

// Flies above the knife's reach and fires straight down.
class ChipController : public FlyingSpecies {
 public:
  ChipController();

  Ref<Object> effectPos;

  void Shot();
  // For a script: it sinks into the fallen player.
  void Hijacking();
};

// The beam. Its object is its lower end, and its first child is stretched upward from there. It hurts once.
class ChipAttackEffect : public Component {
 public:
  int hitPoint = 0;

  void update() override;
  void onContactStay(Object& other) override;

 private:
  bool extending = true;
  bool spent = false;
  float height = 0;
};

}  // namespace VYR2
