#pragma once

#include "vyr2/actors/species/flying_species.h"

namespace VYR2 {

// Hovers over the player and lets two drops of magma fall.
class SeadragonController : public FlyingSpecies {
 public:
  SeadragonController();

  Ref<Object> magumaPos_left, magumaPos_right;

  void DropMaguma();
};

// One drop. It hurts once.
class SeadragonMaguma : public Component {
 public:
  int hitPoint = 0;

  void update() override;
  void onContactStay(Object& other) override;

 private:
  void splash();

  bool splashed = false;
};

}  // namespace VYR2
