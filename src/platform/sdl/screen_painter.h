#pragma once

#include "platform/render/painter.h"
#include "platform/sdl/raster_cache.h"

// Draws the design screen, letterboxed. A frame is first listed and then drawn, so that the rasters that
// it lacks are made side by side, and what a full cover hides is not drawn at all.
class ScreenPainter : public Painter {
 public:
  // From screen points to the pixels of an output of that size.
  static Affine letterbox(int width, int height);

  ScreenPainter();

  void drawFrame(Output& output);

  void picture(const Picture& picture, const Affine& place, Color color, float flash) override;
  void moving(const Picture& picture, const Affine& place, float usualScale, Color color,
              float flash) override;
  void tiled(const Picture& picture, const Affine& place, Color color) override;
  void sliced(const Picture& picture, Vec2 size, const Affine& place, Color color) override;
  void text(const TextBlock& block, const Affine& place, Color color) override;
  void fill(const Rect& screen, Color color) override;
  void pushClip(const Rect& screen) override;
  void popClip() override { clips_.pop_back(); }
  Rect clip() const override { return clips_.back(); }

 private:
  // A raster placed within `box`, or without one all of `box` in plain colour.
  struct Mark {
    PixelBox box;
    Color color;
    RasterCache::Entry* entry = nullptr;
    Affine place;
    float flash = 0;
  };

  bool shows(const Affine& place, Vec2 size, Color color) const;
  // Null for a picture that does not show; if it soon may, its raster is ordered.
  RasterCache::Entry* rasterFor(const Picture& picture, const Affine& place, Color color, Vec2 pixels,
                                RasterCache::Need need);
  // From a raster's pixels to the device's, where `place` puts the box of `size` that the raster fills.
  Affine placeOf(const RasterCache::Entry& entry, const Affine& place, Vec2 size) const;
  Vec2 pixelsOf(const Affine& place, Vec2 size) const;
  PixelBox pixelsOf(const Rect& screen) const { return PixelBox::of(toDevice_(screen)); }
  void add(RasterCache::Entry& entry, const Affine& place, Color color, float flash = 0);
  void draw(const Mark& mark, Output& output);

  RasterCache cache_;
  Affine toDevice_;
  std::vector<Rect> clips_;
  std::vector<Mark> marks_;
};
