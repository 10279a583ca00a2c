/*
 * Specialises ClingingSpecies only through its constructor and two private overrides that return
 * distances.
 */
#pragma once

#include "vyr2/actors/species/clinging_species.h"

namespace VYR2 {

class SnailsController : public ClingingSpecies {
 public:
  SnailsController();

 private:
  float playerGap() const override;
  float buggyGap(bool onLeft) const override;
};

}  // namespace VYR2
