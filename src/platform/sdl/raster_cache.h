#pragma once

#include <map>

#include "platform/sdl/surface.h"

struct TextBlock;

// A drawing in device pixels, without its transparent margins.
struct Raster {
  // Rows of a big raster that can be drawn alike, so that clear ones are skipped and solid ones copied.
  struct Band {
    SDL_Rect area;  // within the texture
    bool opaque;
  };

  Sdl<SDL_Texture> texture;  // null if it is wholly transparent
  Vec2 wholeSize;            // with the margins
  SDL_Rect kept{};           // the texture's place within the whole
  std::vector<Band> bands;
  int64_t lastUsed = 0;
};

// Rasterises on demand, and lets go of what has not been drawn for a while.
class RasterCache {
 public:
  explicit RasterCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Close to `size` at once, and of exactly that size once it has been asked for in several frames running.
  const Raster& picture(const Picture& picture, Vec2 size, bool white);
  // For what is not in view yet: keeps it, and makes it if this frame has time to spare.
  void prepare(const Picture& picture, Vec2 size);
  const Raster& sliced(const Picture& picture, Vec2 size, float scale);
  const Raster& text(const TextBlock& block, float scale);

  void endFrame();

 private:
  using Pixels = std::pair<int, int>;

  struct Variants {
    std::map<Pixels, Raster> rasters;
    // The sizes wanted but not made: in which frame last, and in how many frames running.
    std::map<Pixels, std::pair<int64_t, int>> wanted;
  };

  Raster upload(const SDL_Surface& surface) const;
  static Raster* nearest(Variants& variants, Pixels size);
  bool settled(Variants& variants, Pixels size) const;

  SDL_Renderer* renderer_;
  std::map<std::pair<const PictureData*, bool>, Variants> pictures_;
  std::map<std::tuple<const PictureData*, Pixels, int>, Raster> slices_;
  std::map<std::pair<size_t, int>, Raster> texts_;
  int64_t frame_ = 0;
  bool madeThisFrame_ = false;
};
