#pragma once

#include "scenes/kit/ui.h"

namespace ui {

struct VolumeRow {
  Ref<Slider> slider;
  Ref<Button> minus, plus;
};

// A caption, and a slider from 0 to 10 between two buttons; 640 wide. The controls are named `name` +
// "Slider", "MinusBtn" and "PlusBtn".
VolumeRow volumeRow(Object& parent, const std::string& name, Vec2 at, std::string caption, Picture glyph);

}  // namespace ui
