/*
 * Draws a frame through an SDL renderer. `drawFrame` sets up `toDevice_` and the clip stack, then
 * passes itself to `drawScreen`, whose pictures, texts and fills come back through the overrides,
 * placed in screen points. Pictures and texts that pass `shows` get a raster from `cache_` at
 * about their device size, and `copy` puts it in place. The drawing methods rely on `clips_`
 * holding at least one entry, so none may run before `drawFrame` has set it.
 */
#include "platform/sdl/sdl_painter.h"

#include "platform/input/input.h"
#include "platform/render/compositor.h"
#include "platform/render/picture_data.h"
#include "platform/sdl/font.h"

namespace {

constexpr Rect wholeScreen{0, 0, Screen::width, Screen::height};
constexpr float farthest = 1e5f;

// Rounds to the nearest byte, so an alpha under about 0.002 becomes 0, which `shows` takes as
// invisible.
Uint8 byteOf(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); }
int nearestInt(float value) { return static_cast<int>(std::floor(value + 0.5f)); }
Vec2 scaleOf(const Affine& map) { return {Vec2{map.a, map.b}.length(), Vec2{map.c, map.d}.length()}; }
Vec2 scaled(Vec2 size, Vec2 scale) { return {size.x * scale.x, size.y * scale.y}; }

}  // namespace

Affine SdlPainter::letterbox(int width, int height) {
  const Vec2 output{static_cast<float>(width), static_cast<float>(height)};
  const float scale = std::min(output.x / Screen::width, output.y / Screen::height);
  const Vec2 bar = (output - Screen::size * scale) / 2;
  // Screen y runs up and device y down, hence the negative scale and an offset at the bottom edge.
  // The left and top bars are floored to whole pixels.
  return {scale, 0, 0, -scale, {std::floor(bar.x), std::floor(bar.y) + Screen::height * scale}};
}

void SdlPainter::drawFrame() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  toDevice_ = letterbox(width, height);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  clips_ = {wholeScreen};
  applyClip();
  drawScreen(*this);
  SDL_RenderFlush(renderer_);
  cache_.endFrame();
}

// `box` is in screen points, as is the clip. The upper limit keeps later conversions to int within
// range, and a NaN size fails the comparisons too.
bool SdlPainter::shows(const Affine& place, Vec2 size, Color color) const {
  const Rect box = place(Rect{0, 0, size.x, size.y});
  return byteOf(color.a) > 0 && box.w > 0 && box.h > 0 && box.w < farthest && box.h < farthest &&
         clip().w > 0 && clip().h > 0 && clip().overlaps(box);
}

void SdlPainter::picture(const Picture& picture, const Affine& place, Color color, float flash) {
  const Vec2 size = picture.data().size;
  const Affine device = toDevice_ * place;
  const Vec2 pixels = scaled(size, scaleOf(device));
  if (!shows(place, size, color)) {
    // A picture that is out of sight but near the screen, or wholly transparent, has its raster
    // prepared before it first shows. Under a narrower clip this is skipped.
    const Rect surroundings = Rect::around(wholeScreen.centre(), {5 * Screen::width, Screen::height});
    if (clip() == wholeScreen && surroundings.contains(place(size / 2)) && pixels.x < farthest)
      cache_.prepare(picture, pixels);
    return;
  }
  copy(cache_.picture(picture, pixels, false), size, device, color);
  if (flash > 0) copy(cache_.picture(picture, pixels, true), size, device, {1, 1, 1, flash * color.a});
}

void SdlPainter::sliced(const Picture& picture, Vec2 size, const Affine& place, Color color) {
  if (!shows(place, size, color)) return;
  const Affine device = toDevice_ * place;
  const Vec2 scale = scaleOf(device);
  copy(cache_.sliced(picture, scaled(size, scale), std::min(scale.x, scale.y)), size, device, color);
}

void SdlPainter::text(const TextBlock& block, const Affine& place, Color color) {
  constexpr float largestScale = 8;
  const Affine withMargin = place * Affine{1, 0, 0, 1, {-textMargin, -textMargin}};
  if (!shows(withMargin, block.size + Vec2{2, 2} * textMargin, color)) return;
  const Affine device = toDevice_ * withMargin;
  // Above the limit the raster stays at scale 8 and `copy` stretches it: dividing `wholeSize` by
  // the same scale gives the size in the block's own units.
  const float scale = std::min(std::max(scaleOf(device).x, scaleOf(device).y), largestScale);
  const Raster& raster = cache_.text(block, scale);
  copy(raster, raster.wholeSize / scale, device, color);
}

void SdlPainter::copy(const Raster& raster, Vec2 size, const Affine& place, Color color) {
  SDL_Texture* texture = raster.texture.get();
  if (!texture) return;
  SDL_SetTextureColorMod(texture, byteOf(color.r), byteOf(color.g), byteOf(color.b));
  SDL_SetTextureAlphaMod(texture, byteOf(color.a));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

  const Affine map = place * Affine{size.x / raster.wholeSize.x, 0, 0, size.y / raster.wholeSize.y};
  const Vec2 scale = scaleOf(map);
  // A raster of 100 by 50 asked for at 100.4 by 50.2 is off by 0.45 pixel, so it is copied pixel
  // for pixel instead of being resampled.
  const bool exact = (scaled(raster.wholeSize, scale) - raster.wholeSize).length() < 1;
  const Rect kept{static_cast<float>(raster.kept.x), static_cast<float>(raster.kept.y),
                  static_cast<float>(raster.kept.w), static_cast<float>(raster.kept.h)};
  const Vec2 shown = exact ? kept.size() : scaled(kept.size(), scale);
  const Vec2 corner = map(kept.centre()) - shown / 2;
  const SDL_Rect to{nearestInt(corner.x), nearestInt(corner.y), nearestInt(shown.x), nearestInt(shown.y)};
  const bool mirrored = map.determinant() < 0;
  // Taken from the y axis, which a horizontal flip leaves alone; an upside-down picture comes out
  // as a flip plus a half turn.
  const float angle = std::atan2(-map.c, map.d) * 180 / pi;
  // A turn that moves no pixel is not worth its price.
  const bool turned = std::abs(angle) * pi / 180 * shown.length() > 0.5f;

  if (turned || mirrored) {
    SDL_RenderCopyEx(renderer_, texture, nullptr, &to, turned ? angle : 0, nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  } else if (exact && !raster.bands.empty()) {
    copyUpright(raster, {to.x, to.y}, byteOf(color.a) == 255);
  } else {
    SDL_RenderCopy(renderer_, texture, nullptr, &to);
  }
}

// Needs a one-to-one copy, since a band's size serves for both source and target. Only opaque
// bands in an opaque tint may skip blending.
void SdlPainter::copyUpright(const Raster& raster, SDL_Point at, bool solid) {
  for (const auto& [area, opaque] : raster.bands) {
    const SDL_Rect to{at.x + area.x, at.y + area.y, area.w, area.h};
    SDL_SetTextureBlendMode(raster.texture.get(), opaque && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, raster.texture.get(), &area, &to);
  }
}

SDL_Rect SdlPainter::pixelsOf(const Rect& screen) const {
  const Rect box = toDevice_(screen);
  // Edges are rounded, not the size, so neighbours meet: a box from 10.4 to 15.6 covers 10 up to
  // 16, where the next one begins.
  const int left = nearestInt(box.x), top = nearestInt(box.y);
  return {left, top, nearestInt(box.max().x) - left, nearestInt(box.max().y) - top};
}

void SdlPainter::fill(const Rect& screen, Color color) {
  if (!shows({1, 0, 0, 1, screen.min()}, screen.size(), color)) return;
  const SDL_Rect area = pixelsOf(screen.within(clip()));
  SDL_SetRenderDrawBlendMode(renderer_, byteOf(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(color.a));
  if (!SDL_RectEmpty(&area)) SDL_RenderFillRect(renderer_, &area);
}

void SdlPainter::pushClip(const Rect& screen) {
  clips_.push_back(screen.within(clip()));
  applyClip();
}

void SdlPainter::popClip() {
  // Each pop must match a push; the whole screen at the bottom has to stay for `clip`.
  clips_.pop_back();
  applyClip();
}

void SdlPainter::applyClip() {
  // An empty rectangle would switch clipping off.
  constexpr SDL_Rect nowhere{-2, -2, 1, 1};
  const SDL_Rect area = clip().w > 0 && clip().h > 0 ? pixelsOf(clip()) : nowhere;
  SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&area) ? &nowhere : &area);
}
