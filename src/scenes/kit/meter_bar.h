#pragma once

#include "platform/scene/object.h"

class Slider;

namespace ui {

// The frame of a life or battery bar, whose left end is at `at`; the rules set its length.
Object& meterFrame(Object& parent, Vec2 at);
// A bar in such a frame. Later ones are drawn over earlier ones.
Ref<Slider> meterBar(Object& frame, Color colour);

}  // namespace ui
