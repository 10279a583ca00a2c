#pragma once

#include "platform/ui/control.h"
#include "platform/ui/image.h"

// A value within a range. With `interactable` off it serves as a gauge.
class Slider : public Control {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  // Hears every change, also one made by code.
  Action onChange;
  Action onDrag;
  // Both optional.
  Ref<Image> fill;
  Ref<Object> handle;

  float value() const { return value_; }
  void setValue(float value);

  bool tappable() const override { return interactable; }
  bool keepsDrags() const override { return true; }
  void pointerHeld(Vec2 at) override;
  void update() override { refreshLook(); }

 private:
  void refreshLook();

  float value_ = 0;
};
