#pragma once

#include "platform/render/picture.h"

struct TextBlock;

// Puts things on the screen. Each `place` maps the coordinates named to screen points.
class Painter {
 public:
  virtual ~Painter() = default;

  // From the drawing's pixels, with y down.
  virtual void picture(const Picture& picture, const Affine& place, Color color, float flash) = 0;
  // The same for something that drifts or sways: it is placed more finely than by whole pixels. Its
  // raster is made for `usualScale`, in screen points to a pixel of the drawing, however it swells or
  // shrinks.
  virtual void moving(const Picture& picture, const Affine& place, float usualScale, Color color,
                      float flash) = 0;
  // The same, repeated sideways without end.
  virtual void tiled(const Picture& picture, const Affine& place, Color color) = 0;
  // A nine-sliced drawing stretched to `size`; from pixels of that size, with y down.
  virtual void sliced(const Picture& picture, Vec2 size, const Affine& place, Color color) = 0;
  // From the block's pixels, with y down.
  virtual void text(const TextBlock& block, const Affine& place, Color color) = 0;
  virtual void fill(const Rect& screen, Color color) = 0;

  // Narrows the screen rectangle that is drawn into, until the matching `popClip`.
  virtual void pushClip(const Rect& screen) = 0;
  virtual void popClip() = 0;
  virtual Rect clip() const = 0;
};

void drawPixels(Painter& painter, const PixelTexture& pixels, const Rect& screen, Color color);

// By how much a map stretches each axis, and the greater of the two.
inline Vec2 scaleOf(const Affine& map) { return {Vec2{map.a, map.b}.length(), Vec2{map.c, map.d}.length()}; }
inline float largestScaleOf(const Affine& map) { return std::max(scaleOf(map).x, scaleOf(map).y); }
