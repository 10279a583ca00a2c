#include "platform/render/painter.h"

PixelTexture::PixelTexture(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

size_t PixelTexture::indexOf(int x, int y) const {
  return static_cast<size_t>((y % height_ + height_) % height_) * width_ + (x % width_ + width_) % width_;
}

void PixelTexture::set(int x, int y, Color color) { pixels_[indexOf(x, y)] = color; }
Color PixelTexture::get(int x, int y) const { return pixels_[indexOf(x, y)]; }

// As runs of equal pixels: a map is mostly one colour, and often magnified far beyond the screen.
void drawPixels(Painter& painter, const PixelTexture& pixels, const Rect& screen, Color color) {
  const Rect clip = painter.clip();
  if (!clip.overlaps(screen)) return;
  const Vec2 cell{screen.w / static_cast<float>(pixels.width()),
                  screen.h / static_cast<float>(pixels.height())};
  const auto corner = [&](int x, int y) {
    return screen.min() + Vec2{cell.x * static_cast<float>(x), cell.y * static_cast<float>(y)};
  };
  for (int y = 0; y < pixels.height(); ++y) {
    if (corner(0, y + 1).y < clip.y || corner(0, y).y > clip.max().y) continue;
    for (int x = 0, end = 0; x < pixels.width(); x = end) {
      const Color run = pixels.get(x, y);
      while (end < pixels.width() && pixels.get(end, y) == run) ++end;
      painter.fill(Rect::between(corner(x, y), corner(end, y + 1)), run * color);
    }
  }
}
