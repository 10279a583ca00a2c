#pragma once

#include <algorithm>
#include <optional>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/point_test.h"

// Where a held finger sends a walker. A press that began on a tap point, or on something it goes to (a
// shape whose object has a `Goal`), heads for the field's point it touched, though the camera, following
// the walker, moves that point from under the finger. Any other press follows the finger.
template <class Goal>
class FingerAim {
 public:
  Vec2 target() {
    const Press& press = PointTest::pressStart();
    if (std::exchange(press_, press.serial) != press.serial) {
      aim_ = press.onTapPoint || std::ranges::any_of(Contacts::shapesAt(press.world), isGoal)
                 ? std::optional(press.world)
                 : std::nullopt;
    }
    return aim_.value_or(Camera::main()->screenToWorld(Input::position()));
  }

 private:
  static bool isGoal(const Ref<Shape>& shape) { return static_cast<bool>(shape->object().get<Goal>()); }

  uint64_t press_ = 0;
  std::optional<Vec2> aim_;
};
