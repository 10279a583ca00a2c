#pragma once

#include "platform/render/output.h"

// Draws into memory. SDL's own software drawing is several times dearer once a picture is tinted, dimmed,
// mirrored or turned, and knows only whole pixels.
class SoftwareOutput : public Output {
 public:
  explicit SoftwareOutput(const Bitmap& target) : target_(target) {}

  PixelBox box() const override { return target_.box(); }
  void fill(const PixelBox& box, Color color) override;
  void draw(const SharedRaster& raster, const Affine& place, const PixelBox& clip, Color color) override;

 private:
  void copy(const Raster& raster, int left, int top, const PixelBox& clip, uint32_t tint);
  void resample(const Raster& raster, const Affine& place, const PixelBox& clip, uint32_t tint);

  Bitmap target_;
};
