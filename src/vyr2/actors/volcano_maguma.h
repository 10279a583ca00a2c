#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// Magma bars the way to all but an upgraded buggy with its rider.
class VolcanoMaguma : public Component {
 public:
  Ref<Object> stopPoint;

  void update() override;
};

}  // namespace VYR2
