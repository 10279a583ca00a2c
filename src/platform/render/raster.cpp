#include "platform/render/raster.h"

#include "platform/render/pixel_math.h"

using namespace PixelMath;

namespace {

// Shorter runs would cost more than they save.
constexpr int runGrain = 16;

PixelBox boxOfWhatShows(const Bitmap& bitmap) {
  int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    const uint32_t* row = bitmap.row(y);
    int from = 0, to = bitmap.width;
    while (from < to && row[from] == 0) ++from;
    while (from < to && row[to - 1] == 0) --to;
    if (from == to) continue;
    left = std::min(left, from);
    right = std::max(right, to);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return bottom > 0 ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

}  // namespace

PixelBox PixelBox::within(const PixelBox& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Rect PixelBox::rect() const {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

PixelBox PixelBox::of(const Rect& rect) {
  const auto edge = [](float at) { return static_cast<int>(std::floor(at + 0.5f)); };
  const int left = edge(rect.x), top = edge(rect.y);
  return {left, top, edge(rect.max().x) - left, edge(rect.max().y) - top};
}

void premultiply(const Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    changeRow(bitmap.row(y), bitmap.width, [](Four pixels, int, int) {
      const Words alpha = spread(pixels >> 24);
      return joined(tinted(split(pixels | 0xff000000), {alpha, alpha}));
    });
  }
}

Raster::Raster(const Bitmap& source) : whole_(source.box()), kept_(boxOfWhatShows(source)) {
  if (kept_.empty()) return;
  const PixelBox box = stored();
  pixels_.reserve(static_cast<size_t>(box.w) * box.h);
  for (int y = box.y; y < box.bottom(); ++y) {
    const uint32_t* row = source.row(std::clamp(y, 0, source.height - 1));
    pixels_.push_back(row[std::max(box.x, 0)]);
    pixels_.insert(pixels_.end(), row + kept_.x, row + kept_.right());
    pixels_.push_back(row[std::min(kept_.right(), source.width - 1)]);
  }
  for (int y = kept_.y; y < kept_.bottom(); ++y) findRuns(y);
}

void Raster::findRuns(int y) {
  for (int from = kept_.x; from < kept_.right(); from += runGrain) {
    const int to = std::min(from + runGrain, kept_.right());
    uint32_t any = 0, all = ~0u;
    for (const uint32_t pixel : std::span(at(from, y), at(to, y))) {
      any |= pixel;
      all &= pixel;
    }
    if (any == 0) continue;
    const bool solid = all >> 24 == 255;
    if (runs_.size() > firstRuns_.back() && runs_.back().to == from && runs_.back().solid == solid) {
      runs_.back().to = to;
    } else {
      runs_.push_back({from, to, solid});
    }
  }
  firstRuns_.push_back(runs_.size());
}

std::span<const Raster::Run> Raster::runs(int y) const {
  return {runs_.data() + firstRuns_[y - kept_.y], runs_.data() + firstRuns_[y - kept_.y + 1]};
}

Rect Raster::reach() const {
  const Rect box = kept_.rect();
  return Rect::around(box.centre(), box.size() + Vec2{1, 1}).within(whole_.rect());
}

Raster Raster::silhouette() const {
  Raster white = *this;
  for (uint32_t& pixel : white.pixels_) pixel = (pixel >> 24) * 0x01010101;
  return white;
}
