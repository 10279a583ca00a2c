#pragma once

#include "platform/scene/object.h"

class Slider;

namespace VYR1 {

// The frame of a life or battery bar, whose left end is at `at`; the rules set its length.
Object& addMeterFrame(Object& parent, Vec2 at);
// A bar in such a frame. Later ones are drawn over earlier ones.
Ref<Slider> addMeterBar(Object& frame, Color colour);

}  // namespace VYR1
