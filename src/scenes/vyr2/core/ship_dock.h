#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

struct BuiltArea;

// The ship in the base camp, and on `canvas` the buttons that it brings in.
void buildShipDock(const BuiltArea& base, Object& canvas);

}  // namespace VYR2
