#pragma once

#include "platform/render/graphic.h"
#include "platform/render/picture.h"

// A picture in the field, 64 of its pixels to a unit, with its origin at the object's position.
class Sprite : public Graphic {
 public:
  Sprite() = default;
  explicit Sprite(Picture picture, int sortingOrder = 0);

  Picture picture;
  bool mirrored = false;
  // Repeats sideways without end.
  bool tiled = false;
  // If not zero, the picture (or `pixels`, or else plain `color`) fills this box around the object.
  Vec2 size;
  std::shared_ptr<PixelTexture> pixels;

  // Splits the picture into its parts, which a clip can move. They hang under a new last child, "rig";
  // `color` and `sortingOrder` still apply to the whole figure.
  void rig();
  // The child that `rig` made, or null.
  Object* rigRoot() const { return rigRoot_.get(); }
  // In the world, at rest.
  Rect bounds() const;

  void draw(Painter& painter, const DrawState& state) const override;

 private:
  struct RigPart {
    Ref<Object> object;
    Picture picture;
  };

  Rect localBounds() const;
  void drawParts(Painter& painter, const DrawState& state) const;

  Ref<Object> rigRoot_;
  std::vector<RigPart> parts_;
};
