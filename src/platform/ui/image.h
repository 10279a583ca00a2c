#pragma once

#include "platform/render/graphic.h"
#include "platform/render/picture.h"

// Fills its object's box: nine-sliced if the picture is, else fitted into it with its shape kept.
class Image : public Graphic {
 public:
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop };

  Image() = default;
  explicit Image(Picture picture) : picture(picture) {}

  Picture picture;
  std::shared_ptr<PixelTexture> pixels;
  // With neither of them: a plain box of `color` if this is set, else nothing.
  bool solid = false;
  // Fills the box even if that distorts the picture.
  bool stretch = false;
  // The share that is shown; the rest is cropped, not squeezed.
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;

  void draw(Painter& painter, const DrawState& state) const override;
};
