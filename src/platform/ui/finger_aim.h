#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/point_test.h"

// Where a held finger sends a walker. A press that began on a tap point heads for the field's point it
// touched, and one that began on something it goes to (a shape whose object has a `Goal`) for that thing,
// though the camera, following the walker, moves them from under the finger. Any other press follows the
// finger.
template <class Goal>
class FingerAim {
 public:
  Vec2 target() {
    const Press& press = PointTest::pressStart();
    if (std::exchange(press_, press.serial) != press.serial) aim_ = aimOf(press);
    return aim_.value_or(Camera::main()->screenToWorld(Input::position()));
  }
  // The last `target` followed the finger.
  bool followsFinger() const { return !aim_; }

 private:
  // Onto the goal, which he takes by standing on it: a finger that lands beside it would stop him short.
  static std::optional<Vec2> aimOf(const Press& press) {
    if (press.onTapPoint) return press.world;
    std::optional<Vec2> nearest;
    for (const Ref<Shape>& shape : Contacts::shapesAt(press.world)) {
      if (!shape->object().get<Goal>()) continue;
      const Vec2 goal{shape->object().x(), press.world.y};
      if (!nearest || std::abs(goal.x - press.world.x) < std::abs(nearest->x - press.world.x)) nearest = goal;
    }
    return nearest;
  }

  uint64_t press_ = 0;
  std::optional<Vec2> aim_;
};
