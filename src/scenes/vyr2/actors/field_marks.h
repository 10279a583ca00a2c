#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// The screen boxes, from the lower left, of what the field shows over play and a readout hung there must
// keep off: the buttons of veins, vents, camps and the buggy, a tutorial's bubble, the exits' arrows and the
// people to talk to, and the creatures' life bars and warning marks. Those inside `self` do not count.
std::vector<Rect> fieldMarksOnScreen(const Object& self);

}  // namespace VYR2
