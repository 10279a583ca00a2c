#include "platform/sdl/raster_cache.h"

#include "platform/core/clock.h"
#include "platform/sdl/font.h"

namespace {

constexpr int largestSide = 6144;
constexpr int framesToSettle = 8;
constexpr int bandHeight = 16;
constexpr int leastBandedArea = 200 * 200;
constexpr int64_t stepsKept = 5 * Time::stepsPerSecond, stepsTextKept = Time::stepsPerSecond;

std::pair<int, int> pixelsOf(Vec2 size) {
  const float shrink = std::min(1.f, largestSide / std::max({size.x, size.y, 1.f}));
  const auto whole = [&](float length) {
    return std::max(1, static_cast<int>(std::lround(length * shrink)));
  };
  return {whole(size.x), whole(size.y)};
}

// The smallest rectangle that holds all that shows in those rows.
Raster::Band survey(const SDL_Surface& surface, int top, int bottom) {
  SDL_Rect area{};
  int solid = 0;
  for (int y = top; y < bottom; ++y) {
    const auto row = rowOf(surface, y);
    int left = 0, right = surface.w;
    while (left < right && row[left] >> 24 == 0) ++left;
    while (left < right && row[right - 1] >> 24 == 0) --right;
    for (int x = left; x < right; ++x) solid += row[x] >> 24 == 255;
    const SDL_Rect shown{left, y, right - left, 1};
    SDL_UnionRect(&area, &shown, &area);
  }
  return {area, solid == area.w * area.h};
}

std::vector<Raster::Band> bandsOf(const SDL_Surface& surface, const SDL_Rect& kept) {
  std::vector<Raster::Band> bands;
  for (int y = kept.y; y < kept.y + kept.h; y += bandHeight) {
    auto [area, opaque] = survey(surface, y, std::min(y + bandHeight, kept.y + kept.h));
    if (SDL_RectEmpty(&area)) continue;
    area.x -= kept.x;
    area.y -= kept.y;
    SDL_Rect* last = !bands.empty() && bands.back().opaque == opaque ? &bands.back().area : nullptr;
    if (last && last->x == area.x && last->w == area.w && last->y + last->h == area.y) {
      last->h += area.h;
    } else {
      bands.push_back({area, opaque});
    }
  }
  return bands;
}

const Raster& used(Raster& raster) {
  raster.lastUsed = Time::step();
  return raster;
}

void dropUnused(auto& rasters, int64_t steps) {
  std::erase_if(rasters, [&](const auto& entry) { return Time::step() - entry.second.lastUsed > steps; });
}

}  // namespace

Raster RasterCache::upload(const SDL_Surface& surface) const {
  Raster raster{.wholeSize = {static_cast<float>(surface.w), static_cast<float>(surface.h)},
                .kept = survey(surface, 0, surface.h).area};
  const SDL_Rect& kept = raster.kept;
  if (SDL_RectEmpty(&kept)) return raster;
  if (kept.w * kept.h >= leastBandedArea) raster.bands = bandsOf(surface, kept);
  // A streaming texture is never run-length encoded, which would be undone at each tinted or turned drawing.
  raster.texture.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kept.w, kept.h));
  SDL_UpdateTexture(raster.texture.get(), nullptr, &rowOf(surface, kept.y)[kept.x], surface.pitch);
  SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
  return raster;
}

Raster* RasterCache::nearest(Variants& variants, Pixels size) {
  Raster* best = nullptr;
  float bestError = 0.4f;
  for (auto& [own, raster] : variants.rasters) {
    // Enlarging blurs sooner than shrinking does.
    const auto error = [](int has, int wants) {
      const float ratio = static_cast<float>(has) / static_cast<float>(wants);
      return ratio < 1 ? 2 * (1 - ratio) : 1 - 1 / ratio;
    };
    const float worst = std::max(error(own.first, size.first), error(own.second, size.second));
    if (worst >= bestError) continue;
    bestError = worst;
    best = &raster;
  }
  return best;
}

bool RasterCache::settled(Variants& variants, Pixels size) const {
  auto& [lastFrame, streak] = variants.wanted[size];
  if (lastFrame != frame_) streak = lastFrame == frame_ - 1 ? streak + 1 : 1;
  lastFrame = frame_;
  return streak >= framesToSettle && !madeThisFrame_;
}

const Raster& RasterCache::picture(const Picture& picture, Vec2 size, bool white) {
  Variants& variants = pictures_[{&picture.data(), white}];
  const Pixels pixels = pixelsOf(size);
  if (const auto exact = variants.rasters.find(pixels); exact != variants.rasters.end())
    return used(exact->second);
  if (Raster* near = nearest(variants, pixels); near && !settled(variants, pixels)) return used(*near);
  madeThisFrame_ = true;
  const Surface surface = rasterise(picture, pixels.first, pixels.second);
  if (white) whiten(*surface);
  return used(variants.rasters[pixels] = upload(*surface));
}

void RasterCache::prepare(const Picture& shown, Vec2 size) {
  if (Raster* near = nearest(pictures_[{&shown.data(), false}], pixelsOf(size))) {
    used(*near);
  } else if (!madeThisFrame_) {
    picture(shown, size, false);
  }
}

const Raster& RasterCache::sliced(const Picture& picture, Vec2 size, float scale) {
  const Pixels pixels = pixelsOf(size);
  const auto [entry, isNew] = slices_.try_emplace({&picture.data(), pixels, static_cast<int>(scale * 64)});
  if (isNew) entry->second = upload(*rasteriseSliced(picture, pixels.first, pixels.second, scale));
  return used(entry->second);
}

const Raster& RasterCache::text(const TextBlock& block, float scale) {
  const auto [entry, isNew] = texts_.try_emplace({block.key, static_cast<int>(std::lround(scale * 256))});
  if (isNew) entry->second = upload(*rasteriseText(block, scale));
  return used(entry->second);
}

void RasterCache::endFrame() {
  madeThisFrame_ = false;
  dropUnused(slices_, stepsTextKept);
  dropUnused(texts_, stepsTextKept);
  for (auto& [key, variants] : pictures_) {
    dropUnused(variants.rasters, stepsKept);
    std::erase_if(variants.wanted, [&](const auto& entry) { return entry.second.first != frame_; });
  }
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.rasters.empty(); });
  ++frame_;
}
