#pragma once

#include "platform/scene/object.h"
#include "vyr1/world/areas.h"

namespace VYR1 {

class cameramove;
class move;

// What the builders of a field scene's parts may use.
struct FieldContext {
  const Area& area;
  Ref<move> player;
  Ref<cameramove> camera;
};

void buildFieldScene(const Area& area);

}  // namespace VYR1
