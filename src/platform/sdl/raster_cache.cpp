/*
 * Answers a request for a picture with the best raster at hand and orders missing sizes from the
 * workers. If no near size can stand in, the wanted one is ordered at once; otherwise an exact one
 * is ordered only after the size has held still for some frames, so a zoom does not order a raster
 * for each step. Text is rasterised on the calling thread. endFrame advances the frame count by
 * which entries age, and sweeps at intervals.
 */
#include "platform/sdl/raster_cache.h"

#include "platform/core/clock.h"
#include "platform/render/picture_data.h"
#include "platform/sdl/font.h"
#include "platform/sdl/surface.h"

namespace {

constexpr int largestSide = 6144;
constexpr int framesToSettle = 4;
// How long a stand-in is still drawn while the workers make the exact size.
constexpr int framesToMake = 6;
constexpr int framesBetweenSweeps = Time::stepsPerSecond / 4, framesTextKept = Time::stepsPerSecond;
constexpr size_t entryOverhead = 1024;

std::pair<int, int> pixelsOf(Vec2 size) {
  // Both sides shrink by one factor, so 12288 x 3072 becomes 6144 x 1536. The 1 in the maximum
  // prevents a division by zero.
  const float shrink = std::min(1.f, largestSide / std::max({size.x, size.y, 1.f}));
  const auto whole = [&](float length) { return std::max(1, static_cast<int>(length * shrink + 0.5f)); };
  return {whole(size.x), whole(size.y)};
}

// Enlarging blurs sooner than shrinking does.
float misfit(int has, int wants) {
  const float ratio = static_cast<float>(has) / static_cast<float>(wants);
  return ratio < 1 ? 2 * (1 - ratio) : 1 - 1 / ratio;
}

SharedRaster makeRaster(const PictureData& picture, Vec2 slicedTo, int width, int height) {
  if (slicedTo == Vec2{}) return rasterOf(*rasterise(picture, width, height));
  const float scale =
      std::min(static_cast<float>(width) / slicedTo.x, static_cast<float>(height) / slicedTo.y);
  return rasterOf(*rasteriseSliced(picture, width, height, scale));
}

size_t weightOf(const RasterCache::Entry& entry) {
  // The wait of zero only asks whether the raster is done, since `get` on an unfinished one would
  // block.
  const bool made = entry.raster.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return entryOverhead + (made ? entry.raster.get()->bytes() * (entry.white ? 2 : 1) : 0);
}

}  // namespace

RasterCache::Entry& RasterCache::order(const Key& key, bool urgent) {
  const auto& [subject, pixels] = key;
  // Captured by value, because the job may run after this call's references are gone.
  const auto make = [picture = *subject.picture, to = subject.slicedTo, pixels = pixels] {
    return makeRaster(picture, {to.first, to.second}, pixels.first, pixels.second);
  };
  return pictures_[key] = {.raster = workers_.order(make, urgent),
                           .size = {static_cast<float>(pixels.first), static_cast<float>(pixels.second)},
                           .ordered = frame_,
                           .lastUsed = frame_};
}

RasterCache::Entry* RasterCache::nearest(const Key& key) {
  constexpr float worstMisfit = 0.4f;
  Entry* best = nullptr;
  std::pair bestRank{true, worstMisfit};
  const auto& [subject, wants] = key;
  // Keys sort by subject and then by size, so the sizes of one subject form a single run.
  for (auto at = pictures_.lower_bound({subject, {}}); at != pictures_.end() && at->first.first == subject;
       ++at) {
    const Pixels has = at->first.second;
    const float error = std::max(misfit(has.first, wants.first), misfit(has.second, wants.second));
    // Pairs compare their first part first, so a raster that was fetched or has had time to be
    // made beats a fresh order, whatever their errors.
    const std::pair rank{!at->second.fetched && frame_ - at->second.ordered < framesToMake, error};
    if (error >= worstMisfit || rank >= bestRank) continue;
    bestRank = rank;
    best = &at->second;
  }
  return best;
}

bool RasterCache::settled(const Key& key) {
  // An existing entry keeps its first frame and only `last` moves. A size first wanted in frame 10
  // is settled from frame 14 on, if no frame was missed.
  auto& [since, last] = wanted_.try_emplace(key, frame_, frame_).first->second;
  last = frame_;
  return frame_ - since >= framesToSettle;
}

RasterCache::Entry& RasterCache::picture(const Subject& subject, Vec2 size, Need need) {
  const Key key{subject, pixelsOf(size)};
  const auto exact = pictures_.find(key);
  const bool known = exact != pictures_.end();
  Entry* entry = known && exact->second.fetched ? &exact->second : nearest(key);
  if (!entry) {
    entry = &order(key, need != Need::Soon);
  } else if (!known && need == Need::Exact && settled(key)) {
    order(key, false);
  }
  entry->lastUsed = frame_;
  return *entry;
}

RasterCache::Entry& RasterCache::text(const TextBlock& block, float scale) {
  const auto [found, isNew] = texts_.try_emplace({block.key, static_cast<int>(std::lround(scale * 256))});
  Entry& entry = found->second;
  if (isNew) {
    // The font is not to be shared between threads.
    std::promise<SharedRaster> made;
    made.set_value(rasteriseText(block, scale));
    // A promise that is already kept lets text share the entry type and `fetch` with pictures.
    entry.raster = made.get_future();
    entry.size = entry.raster.get()->whole().rect().size();
  }
  entry.lastUsed = frame_;
  return entry;
}

const SharedRaster& RasterCache::fetch(Entry& entry) {
  entry.fetched = true;
  return entry.raster.get();
}

const SharedRaster& RasterCache::fetchWhite(Entry& entry) {
  if (!entry.white) entry.white = std::make_shared<Raster>(fetch(entry)->silhouette());
  return entry.white;
}

void RasterCache::shrinkTo(size_t budget) {
  size_t total = 0;
  for (const auto& [key, entry] : pictures_) total += weightOf(entry);
  if (total <= budget) return;
  std::multimap<int64_t, decltype(pictures_)::iterator> byAge;
  for (auto at = pictures_.begin(); at != pictures_.end(); ++at) byAge.emplace(at->second.lastUsed, at);
  // The longest unused go first. Those used within the last sweep interval stay even over budget,
  // and erasing from a map leaves the other iterators valid.
  for (const auto& [lastUsed, at] : byAge) {
    if (total <= budget || frame_ - lastUsed < framesBetweenSweeps) return;
    total -= weightOf(at->second);
    pictures_.erase(at);
  }
}

void RasterCache::endFrame(size_t budget) {
  // This has to run before the frame count moves on: a size not wanted in this frame loses its
  // streak.
  std::erase_if(wanted_, [&](const auto& size) { return size.second.second != frame_; });
  if (++frame_ % framesBetweenSweeps != 0) return;
  std::erase_if(texts_, [&](const auto& text) { return frame_ - text.second.lastUsed > framesTextKept; });
  shrinkTo(budget);
}
