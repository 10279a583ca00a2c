#pragma once

#include "vyr2/actors/species/swooping_species.h"

namespace VYR2 {

// Stings once on each swoop.
class MantaController : public SwoopingSpecies {
 public:
  MantaController();

 private:
  void startAttack() override;
};

}  // namespace VYR2
