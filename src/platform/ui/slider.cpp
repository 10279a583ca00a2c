/*
 * Keeps a value within its range and shows it by fill and handle; drags and code both go through
 * setValue().
 */
#include "platform/ui/slider.h"

void Slider::setValue(float value) {
  // Rounded before it is limited, so with a maximum of 2.5 even a whole-number slider can end on
  // 2.5.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  const bool changed = std::exchange(value_, value) != value;
  refreshLook();
  if (changed) runIfSet(onChange);
}

void Slider::pointerHeld(Vec2 at) {
  const Rect box = object().rect();
  setValue(mix(minValue, maxValue, vertical ? (at.y - box.y) / box.h : (at.x - box.x) / box.w));
  runIfSet(onDrag);
}

void Slider::refreshLook() {
  // An empty range shows as 0 rather than dividing by zero.
  const float share =
      maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f) : 0;
  if (fill) fill->fillAmount = share;
  if (!handle) return;
  const Rect box = object().rect();
  handle->localPosition = vertical ? Vec3{0, box.y + box.h * share} : Vec3{box.x + box.w * share, 0};
}
