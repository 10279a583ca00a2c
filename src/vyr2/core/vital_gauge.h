#pragma once

#include "platform/scene/object.h"

class Slider;

namespace VYR2 {

// What the life and battery gauges share: a bar that is one pixel long for each point of the maximum.
class VitalGauge : public Component {
 public:
  Ref<Slider> slider;
  Ref<Object> gageRect;
  // Particles that play at each recovery.
  Ref<Object> effect;

  VitalGauge();

 protected:
  void resize(float maximum);
  void show(float value, float maximum);
  static void recover(float& value, int amount, float maximum, const Ref<Object>& effect);
};

}  // namespace VYR2
