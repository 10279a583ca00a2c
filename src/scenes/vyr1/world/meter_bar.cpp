#include "scenes/vyr1/world/meter_bar.h"

#include "platform/input/input.h"
#include "scenes/kit/ui.h"

namespace VYR1 {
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

Object& addMeterFrame(Object& parent, Vec2 at) {
  return leftAligned(ui::image(parent, "waku", "ui/vital_frame", {at, {}})->object());
}

Ref<Slider> addMeterBar(Object& frame, Color colour) {
  const Ref<Slider> slider = leftAligned(ui::node(frame, "Slider", {{border, 0}, {}})).add<Slider>();
  slider->interactable = false;
  slider->margin = -Screen::width;  // it must not swallow taps meant for the field
  slider->fill = ui::image(slider->object(), "Fill", "ui/bar_fill", {}, colour);
  leftAligned(slider->fill->object()).add<FitFill>();
  return slider;
}

}  // namespace VYR1
