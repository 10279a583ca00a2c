#pragma once

#include "platform/scene/object.h"
#include "vyr1/world/areas.h"

namespace VYR1 {

class cameramove;
class move;

// How far a standing player's position lies above the soil.
constexpr float standingHeight = 0.9f;

// What the builders of a field scene's parts may use.
struct FieldContext {
  const Area& area;
  Ref<move> player;
  Ref<cameramove> camera;

  Vec2 soilAt(float x) const { return area.standingAt(x) - Vec2{0, standingHeight}; }
};

void buildFieldScene(const Area& area);

}  // namespace VYR1
