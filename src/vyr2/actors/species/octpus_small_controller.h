#pragma once

#include "vyr2/actors/species/enemy_species.h"

namespace VYR2 {

// A baby octopus fights like any other creature, but its mother counts its death.
class OctpusSmallController : public EnemySpecies {
 public:
  void Die() override;
};

}  // namespace VYR2
