#pragma once

#include <optional>

#include "platform/scene/object.h"
#include "vyr1/world/areas.h"

namespace VYR1 {

// The child "point" of a wall, of a lake's shore or of a creature's wander limit.
class stoppoint : public Component {
 public:
  // A shore stops only the walker, and the rider cannot get off between two of them. A buggy's wall stops
  // only the buggy, short of an end where the screen's edge would cut it.
  enum class Kind { Wall = 1, Shore = 2, BuggyWall = 3 };

  Kind no = Kind::Shore;
  Facing muki = Facing::Left;  // the direction that it stops

  bool stops(float x) const;

  void update() override;
};

// A mark in the snow, which fades away.
class footprint : public Component {
 public:
  void update() override;
};

}  // namespace VYR1
