/*
 * Turns vector drawings into ARGB pixels with SDL_image and lends those pixels to the shared
 * render code. `rasterise` and `rasteriseSliced` both pick a scale, let `drawSvg` draw at it with
 * the proportions kept, and then fit the result to the exact size asked for. `rasterOf` has to be
 * the last step for a surface, since it premultiplies in place.
 */
#include "platform/sdl/surface.h"

#include <SDL_image.h>
#include <array>

#include "platform/core/host.h"
#include "platform/render/picture_data.h"

namespace {

Surface drawSvg(const PictureData& picture, float scale) {
  const std::string svg = picture.svg();
  const Vec2 size = picture.size * scale;
  const auto whole = [](float length) { return std::max(1, static_cast<int>(std::lround(length))); };
  // The stream reads straight from `svg`, which must outlive it. Only the longer side is given; 0
  // lets SDL_image work out the other, so `whole` never returns less than 1.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const Surface drawn(size.x > size.y ? IMG_LoadSizedSVG_RW(stream, whole(size.x), 0)
                                      : IMG_LoadSizedSVG_RW(stream, 0, whole(size.y)));
  SDL_RWclose(stream);
  if (!drawn) throw FatalError("assets/art/" + picture.name + ": " + SDL_GetError());
  return Surface(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Where each of the three stretches of a nine-slice begins, and where the last ends.
std::array<int, 4> cuts(int length, int border) { return {0, border, length - border, length}; }

}  // namespace

Surface blankSurface(int width, int height) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw FatalError(std::string("cannot make a picture: ") + SDL_GetError());
  return surface;
}

// Points into the surface's own memory, so the surface must outlive its use. SDL counts the pitch
// in bytes, four to a pixel.
Bitmap bitmapOf(const SDL_Surface& surface) {
  return {static_cast<uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch / 4};
}

SharedRaster rasterOf(SDL_Surface& surface) {
  premultiply(bitmapOf(surface));
  return std::make_shared<Raster>(bitmapOf(surface));
}

Surface rasterise(const PictureData& picture, int width, int height) {
  const Vec2 size = picture.size;
  const float scaleX = static_cast<float>(width) / size.x, scaleY = static_cast<float>(height) / size.y;
  // 100 by 50 into 201 by 100 is even: 2.01 and 2 differ by half a pixel over the short side. Into
  // 400 by 50 the scales are 4 and 1, so it is drawn at 2 and stretched.
  const bool even = std::abs(scaleX - scaleY) * std::min(size.x, size.y) <= 1;
  // A long, thin stretch of a small drawing needs no detail to match.
  const float scale = even ? (size.x > size.y ? scaleX : scaleY)
                           : std::min(std::max(scaleX, scaleY), 2 * std::min(scaleX, scaleY));
  Surface drawn = drawSvg(picture, scale);
  if (drawn->w == width && drawn->h == height) return drawn;
  Surface fitted = blankSurface(width, height);
  // The rasteriser rounds its size up, which can leave an empty last row or column.
  const int spare = 1;
  const bool crop = even && drawn->w >= width && drawn->h >= height && drawn->w <= width + spare &&
                    drawn->h <= height + spare;
  const SDL_Rect from{0, 0, crop ? width : drawn->w, crop ? height : drawn->h};
  (crop ? SDL_SoftStretch : SDL_SoftStretchLinear)(drawn.get(), &from, fitted.get(), nullptr);
  return fitted;
}

Surface rasteriseSliced(const PictureData& picture, int width, int height, float scale) {
  const float slice = picture.slice;
  // Both borders must fit: with a slice of 10 and 30 pixels to fill, a scale of 2 drops to 1.5.
  scale = std::min(scale, static_cast<float>(std::min(width, height)) / (2 * slice));
  const Surface drawn = drawSvg(picture, scale);
  // Leaves the source at least one middle pixel to stretch. The target has the same border, so
  // corners are copied unscaled.
  const int border = std::min(static_cast<int>(slice * scale), (std::min(drawn->w, drawn->h) - 1) / 2);
  const auto fromX = cuts(drawn->w, border), fromY = cuts(drawn->h, border);
  const auto toX = cuts(width, border), toY = cuts(height, border);
  Surface result = blankSurface(width, height);
  for (int i = 0; i < 9; ++i) {
    const int x = i % 3, y = i / 3;
    const SDL_Rect from{fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]};
    const SDL_Rect to{toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]};
    if (to.w > 0 && to.h > 0) SDL_SoftStretch(drawn.get(), &from, result.get(), &to);
  }
  return result;
}
