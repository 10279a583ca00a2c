#pragma once

#include "platform/render/raster.h"

using SharedRaster = std::shared_ptr<const Raster>;

// What a frame is drawn on, in device pixels.
class Output {
 public:
  virtual ~Output() = default;

  virtual PixelBox box() const = 0;
  virtual void fill(const PixelBox& box, Color color) = 0;
  // `place` maps the raster's pixels to the output's.
  virtual void draw(const SharedRaster& raster, const Affine& place, const PixelBox& clip, Color color) = 0;
};
