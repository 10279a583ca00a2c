#pragma once

#include <optional>

#include "platform/ui/control.h"

// Where a widget stands on the screen.
struct Placement {
  Affine toScreen;
  Rect clip;
  float alpha = 1;
  // The depth of its screen canvas or of the camera that shows it, and then its world canvas's order.
  std::pair<int, int> layer;

  // Nothing if no canvas or camera shows the object, or if it is wholly transparent.
  static std::optional<Placement> of(const Object& object);
};

// Whether a control placed so takes a screen point.
bool covers(const Control& control, const Placement& placement, Vec2 screen);

// The controls that are switched on.
std::vector<Control*> runningControls();

// The topmost control at a screen point, among those that `counts` (if set) accepts.
Control* controlAt(Vec2 screen, const std::function<bool(const Control&)>& counts = {});
