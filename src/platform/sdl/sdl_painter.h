#pragma once

#include "platform/render/painter.h"
#include "platform/sdl/raster_cache.h"

// Draws the design screen, letterboxed, with a renderer.
class SdlPainter : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), cache_(renderer) {}

  // From screen points to the pixels of an output of that size.
  static Affine letterbox(int width, int height);

  void drawFrame();

  void picture(const Picture& picture, const Affine& place, Color color, float flash) override;
  void sliced(const Picture& picture, Vec2 size, const Affine& place, Color color) override;
  void text(const TextBlock& block, const Affine& place, Color color) override;
  void fill(const Rect& screen, Color color) override;
  void pushClip(const Rect& screen) override;
  void popClip() override;
  Rect clip() const override { return clips_.back(); }

 private:
  bool shows(const Affine& place, Vec2 size, Color color) const;
  SDL_Rect pixelsOf(const Rect& screen) const;
  void applyClip();
  // `place` maps a box of `size`, which the raster's whole fills, to device pixels.
  void copy(const Raster& raster, Vec2 size, const Affine& place, Color color);
  void copyUpright(const Raster& raster, SDL_Point at, bool solid);

  SDL_Renderer* renderer_;
  RasterCache cache_;
  Affine toDevice_;
  std::vector<Rect> clips_;
};
