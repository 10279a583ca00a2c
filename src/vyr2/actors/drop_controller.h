#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// Takes a creature's drop away if nobody picks it up.
class DropController : public Component {
 public:
  void awake() override;
};

}  // namespace VYR2
