#pragma once

#include "vyr2/actors/species/clinging_species.h"

namespace VYR2 {

class SnailsController : public ClingingSpecies {
 private:
  std::vector<Ref<Object>>& playerList() const override;
  bool onBuggyList() override;
  void setOnBuggyList(bool listed) override;
  float playerGap() const override;
  float buggyGap(bool onLeft) const override;
};

}  // namespace VYR2
