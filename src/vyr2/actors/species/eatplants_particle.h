#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// On a puff of the toothed flower: its spores hurt the player, on foot or in the buggy alike.
class EatplantsParticle : public Component {
 public:
  int hitPoint = 0;

  void awake() override;
};

}  // namespace VYR2
