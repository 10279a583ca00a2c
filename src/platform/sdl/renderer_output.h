#pragma once

#include <map>

#include "platform/sdl/surface.h"

// Draws with a graphics device, through SDL's renderer.
class RendererOutput : public Output {
 public:
  explicit RendererOutput(SDL_Renderer* renderer) : renderer_(renderer) {}

  PixelBox box() const override;
  void fill(const PixelBox& box, Color color) override;
  void draw(const SharedRaster& raster, const Affine& place, const PixelBox& clip, Color color) override;

  // Those whose rasters are gone.
  void dropUnusedTextures();

 private:
  SDL_Texture* textureOf(const SharedRaster& raster);

  SDL_Renderer* renderer_;
  std::map<std::weak_ptr<const Raster>, Sdl<SDL_Texture>, std::owner_less<>> textures_;
};
