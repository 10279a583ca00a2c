#pragma once

#include "platform/scene/object.h"

// Under a canvas, things are drawn in the order of the tree and controls can be tapped.
// A screen canvas is a root; its unit is the design pixel and (0, 0) is the middle of the screen.
// A world canvas stands in the field and is sorted among the sprites, as one, with `depth` as its order.
class Canvas : public Component {
 public:
  // Screen canvases from this depth up hold windows, which open over the field. Below it, and in the
  // world, lie the field's own controls: its HUD, its map and the buttons that stand among its actors.
  static constexpr int windowDepth = 40;

  explicit Canvas(int depth = 0, bool inWorld = false) : depth(depth), inWorld(inWorld) {}

  int depth;
  bool inWorld;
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
