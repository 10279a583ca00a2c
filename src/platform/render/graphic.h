#pragma once

#include "platform/scene/object.h"

class Painter;

// What an object inherits on the way to the screen.
struct DrawState {
  Affine transform;  // from the object's units to screen points
  Color color;
  float flash = 0;

  // The state of `child`, if this is its parent's.
  DrawState entering(const Object& child) const;
};

// Something that is drawn. Under a canvas graphics are drawn in the order of the tree; in the field by
// rising `sortingOrder`, then from far to near, then in the order of the tree.
class Graphic : public Component {
 public:
  Color color;
  int sortingOrder = 0;

  virtual void draw(Painter& painter, const DrawState& state) const = 0;
};
