#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"

// Whole device pixels, with y down.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;

  bool operator==(const PixelBox&) const = default;
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  PixelBox within(const PixelBox& other) const;
  Rect rect() const;
  // The pixels whose middles lie in `rect`, so that neighbouring rectangles neither overlap nor part.
  static PixelBox of(const Rect& rect);
};

// Somebody else's ARGB pixels.
struct Bitmap {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0, stride = 0;

  uint32_t* row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * stride; }
  PixelBox box() const { return {0, 0, width, height}; }
};

void premultiply(const Bitmap& bitmap);

// A drawing in premultiplied pixels, without its transparent margins. Coordinates are those of the whole.
class Raster {
 public:
  // A stretch of a row that shows. What lies between two is clear, and a solid one needs no blending.
  struct Run {
    int from, to;
    bool solid;
  };

  explicit Raster(const Bitmap& premultiplied);

  const PixelBox& whole() const { return whole_; }
  const PixelBox& kept() const { return kept_; }
  // What is kept and one pixel around it, for smoothing: clear, but at the whole's edge a copy of that edge,
  // so that stretched tiles meet without a seam.
  PixelBox stored() const { return {kept_.x - 1, kept_.y - 1, kept_.w + 2, kept_.h + 2}; }
  // Where smoothing finds anything.
  Rect reach() const;

  const uint32_t* at(int x, int y) const { return pixels_.data() + indexOf(x, y); }
  std::span<const Run> runs(int y) const;
  size_t bytes() const { return pixels_.size() * sizeof(uint32_t); }

  // The same shape in white.
  Raster silhouette() const;

 private:
  ptrdiff_t indexOf(int x, int y) const {
    return static_cast<ptrdiff_t>(y - kept_.y + 1) * (kept_.w + 2) + x - kept_.x + 1;
  }
  void findRuns(int y);

  PixelBox whole_, kept_;
  std::vector<uint32_t> pixels_;
  std::vector<Run> runs_;
  std::vector<size_t> firstRuns_{0};  // of each kept row, and the end of the last
};
