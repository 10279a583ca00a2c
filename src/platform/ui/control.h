#pragma once

#include "platform/scene/object.h"

// Takes the pointer within its object's box and keeps it from what lies below. A bare `Control` only
// blocks, as a window's panel does. Points are in the object's own units.
class Control : public Component {
 public:
  // If false it still blocks, but does nothing.
  bool interactable = true;
  // Widens the touch area on every side.
  float margin = 0;

  // Whether the driver lists it as something to tap.
  virtual bool tappable() const { return false; }
  // Whether a drag that began on it stays with it, even inside a scroll view.
  virtual bool keepsDrags() const { return false; }

  virtual void pointerDown(Vec2 /*at*/) {}
  // Once a step while the press lasts, its first step included.
  virtual void pointerHeld(Vec2 /*at*/) {}
  virtual void pointerUp() {}
  // After `pointerUp`, if the press ended where it began.
  virtual void click() {}

  // An override must call this one.
  void awake() override;
};

namespace UiEvents {
void step();
}
