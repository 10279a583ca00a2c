#pragma once

#include "platform/scene/object.h"

// Under a canvas, things are drawn in the order of the tree and controls can be tapped.
// A screen canvas is a root; its unit is the design pixel and (0, 0) is the middle of the screen.
// A world canvas stands in the field and is sorted among the sprites, as one, with `depth` as its order.
class Canvas : public Component {
 public:
  // Whose controls it holds: the field's own (its HUD, its minimap, the buttons that stand among its actors),
  // or a window's, opened over the field. A press meant for a window that has just closed takes none of the
  // field's controls, but a window opened since answers it.
  enum class Holds { Field, Window };

  explicit Canvas(int depth = 0, bool inWorld = false, Holds holds = Holds::Field)
      : depth(depth), inWorld(inWorld), holds(holds) {}

  int depth;
  bool inWorld;
  Holds holds;
};

// Cuts off, for drawing and for taps, what its descendants hold outside the object's box.
class Clip : public Component {};

// Marks a window for `Pointer`: its controls answer by its name and tag.
class Popup : public Component {};

// Lines up the active children of its object, from the top left of its box, and keeps them so.
class Layout : public Component {
 public:
  enum class Kind { Row, Column };

  explicit Layout(Kind kind, float spacing = 0) : kind(kind), spacing(spacing) {}

  Kind kind;
  float spacing;
  float padding = 0;
  // Makes the object as long as its children need.
  bool fit = false;
  bool centred = false;

  void arrange();
  void update() override { arrange(); }
};
