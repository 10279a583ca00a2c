#pragma once

#include "platform/scene/object.h"

// A box that reports overlaps to the components of its own object. Nothing is pushed.
class Shape : public Component {
 public:
  Shape() = default;
  explicit Shape(Vec2 size, Vec2 offset = {}) : size(size), offset(offset) {}

  Vec2 size{1, 1};
  Vec2 offset;
  // Meant to be tapped: in a point test it lies nearer than all shapes that are not.
  bool tappable = false;
  // For a tap point that the following camera carries on, as it does an exit: a press where it stood a
  // moment before is a press on it, since a finger follows the eye a little late.
  bool takesLatePresses = false;
  // For a tap point on the way off the field's side, which goes on through the next field: a finger held on
  // it as the field is replaced walks on there.
  bool leadsOn = false;
  // False for a shape that only answers point tests.
  bool contacts = true;

  Rect bounds() const;
  // Where a world point lies in the box, from (0, 0) at its lower left to (1, 1).
  Vec2 coordinatesOf(Vec2 world) const;

  void onEnable() override;
  void onDisable() override;

 private:
  uint64_t id_ = 0;  // while active
};

namespace Contacts {

// The active shapes at a world point, nearest first.
std::vector<Ref<Shape>> shapesAt(Vec2 world);

void step();
// Drops all contacts without an exit, for unloading a scene.
void forget();

}  // namespace Contacts
