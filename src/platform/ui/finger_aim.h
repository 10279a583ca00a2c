#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/pointer.h"

// Where a held finger sends a walker: nowhere for a press that began on a control or is spent, which ends
// the walk where he is, as a button pressed as he passes means to act there. A press that began on a tap
// point heads for the field's point it touched, and one that began on something it goes to (a shape whose
// object has a `Goal`) for that thing, though the camera, following the walker, moves them from under the
// finger. Such a thing keeps the press only while it is there to go to and the finger stays on it: once it is
// taken, or its field left, or the finger slides off it, the press follows the finger, as any other press
// does. A tap sends him to where it touched; a finger held to keep him going, lifted, stops him where he is,
// since the point under it lay ahead of him by as far as the following camera kept it.
template <class Goal>
class FingerAim {
 public:
  std::optional<Vec2> target() {
    if (Pointer::heldByControl()) return std::nullopt;
    const Press& press = Pointer::pressStart();
    if (std::exchange(press_, press.serial) != press.serial) {
      aim_ = aimOf(press);
      heldSteps_ = 0;
    }
    if (aim_ && !aim_->holds(press)) aim_.reset();
    if (!aim_) ++heldSteps_;
    return aim_ ? aim_->point : Camera::main()->screenToWorld(Input::position());
  }
  // Once the finger is lifted: whether it was held, following the finger, for longer than a tap, so that
  // the walk ends here. Asked once a lift.
  bool liftedAHold() { return std::exchange(heldSteps_, 0) > stepsOfATap; }
  // The last `target` followed the finger.
  bool followsFinger() const { return !aim_; }

 private:
  struct Aim {
    Vec2 point;
    bool onTapPoint = false;
    Ref<Shape> goal;
    Vec2 pressedAt;  // on the screen

    bool holds(const Press& press) const {
      if (onTapPoint) return true;
      if (!goal || !goal->running()) return false;
      // Where the finger would touch the field now, had the camera stood still since the press.
      const Camera& camera = *Camera::main();
      const Vec2 slid = camera.screenToWorld(Input::position()) - camera.screenToWorld(pressedAt);
      return goal->bounds().contains(press.world + slid);
    }
  };

  // Onto the goal, which he takes by standing on it: a finger that lands beside it would stop him short.
  static std::optional<Aim> aimOf(const Press& press) {
    if (press.onTapPoint) return Aim{.point = press.world, .onTapPoint = true};
    std::optional<Aim> nearest;
    for (const Ref<Shape>& shape : Contacts::shapesAt(press.world)) {
      if (!shape->object().get<Goal>()) continue;
      const Vec2 goal{shape->object().x(), press.world.y};
      if (nearest && std::abs(goal.x - press.world.x) >= std::abs(nearest->point.x - press.world.x)) continue;
      nearest = Aim{.point = goal, .goal = shape, .pressedAt = Input::position()};
    }
    return nearest;
  }

  // A press held longer than this is held to keep him going, not a tap.
  static constexpr int stepsOfATap = 30;

  uint64_t press_ = 0;
  std::optional<Aim> aim_;
  int heldSteps_ = 0;  // the steps for which the press held now, or just lifted, has followed the finger
};
