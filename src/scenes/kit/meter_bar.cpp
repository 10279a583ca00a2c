#include "scenes/kit/meter_bar.h"

#include "platform/input/input.h"
#include "scenes/kit/ui.h"

namespace ui {
namespace {

constexpr float border = 4, fillHeight = 14;

// Keeps a fill as long as its slider.
class FitFill : public Component {
 public:
  void onEnable() override { update(); }
  void update() override { object().size = {object().parent()->size.x, fillHeight}; }
};

Object& leftAligned(Object& object) {
  object.pivot = {0, 0.5f};
  return object;
}

}  // namespace

Object& meterFrame(Object& parent, Vec2 at) {
  return leftAligned(image(parent, "waku", "ui/vital_frame", {at, {}})->object());
}

Ref<Slider> meterBar(Object& frame, Color colour) {
  const Ref<Slider> slider = leftAligned(node(frame, "Slider", {{border, 0}, {}})).add<Slider>();
  slider->interactable = false;
  slider->margin = -Screen::width;  // it must not swallow taps meant for the field
  slider->fill = image(slider->object(), "Fill", "ui/bar_fill", {}, colour);
  leftAligned(slider->fill->object()).add<FitFill>();
  return slider;
}

}  // namespace ui
