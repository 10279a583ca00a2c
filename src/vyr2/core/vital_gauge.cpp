/*
 * Turns life or battery points into bar widths, slider fills and capped recoveries.
 */
#include "vyr2/core/vital_gauge.h"

#include "platform/motion/particles.h"
#include "platform/ui/slider.h"
#include "vyr2/core/start_order.h"

namespace VYR2 {

namespace {

constexpr float frameHeight = 36;
constexpr float frameBorders = 8;
constexpr float sliderHeight = 57;

}  // namespace

VitalGauge::VitalGauge() { order = StartOrder::services; }

void VitalGauge::resize(float maximum) {
  // The slider is 8 narrower than its frame: a maximum of 100 gives widths of 100 and 92.
  gageRect->size = {maximum, frameHeight};
  slider->object().size = {maximum - frameBorders, sliderHeight};
}

// A maximum of 0 shows an empty bar instead of dividing by zero.
void VitalGauge::show(float value, float maximum) { slider->setValue(maximum > 0 ? value / maximum : 0); }

// The sum stops at the maximum: 95 plus 10 of 100 gives 100. A full value plays no particles.
void VitalGauge::recover(float& value, int amount, float maximum, const Ref<Object>& effect) {
  if (value < maximum && effect) {
    effect->setActive(true);
    effect->get<Particles>()->restart();
  }
  value = std::min(value + static_cast<float>(amount), maximum);
}

}  // namespace VYR2
