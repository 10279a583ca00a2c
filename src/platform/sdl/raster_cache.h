#pragma once

#include <map>

#include "platform/render/picture.h"
#include "platform/render/raster_workers.h"

struct TextBlock;

// Has pictures rasterised at the sizes that they are drawn in, and keeps those drawn last.
class RasterCache {
 public:
  struct Entry {
    PromisedRaster raster;
    Vec2 size;  // with the transparent margins
    int64_t ordered = 0, lastUsed = 0;
    bool fetched = false;
    SharedRaster white;
  };

  // A picture, or one nine-sliced to `slicedTo` of its own pixels.
  struct Subject {
    const PictureData* picture;
    std::pair<float, float> slicedTo;

    auto operator<=>(const Subject&) const = default;
  };

  enum class Need {
    Soon,   // it is not in view yet
    Rough,  // about that size will do
    Exact,  // about that size at once, and exactly that size if it stays the same for a few frames
  };

  // Entries last until `endFrame`.
  Entry& picture(const Subject& subject, Vec2 size, Need need);
  Entry& text(const TextBlock& block, float scale);
  // Both wait for the raster if need be.
  const SharedRaster& fetch(Entry& entry);
  const SharedRaster& fetchWhite(Entry& entry);

  // For when nobody can see the wait.
  void catchUp() { workers_.help(); }
  // Lets go of what has not been drawn for longest, until the pictures fit into `budget` bytes.
  void endFrame(size_t budget);

 private:
  using Pixels = std::pair<int, int>;
  using Key = std::pair<Subject, Pixels>;

  Entry& order(const Key& key, bool urgent);
  Entry* nearest(const Key& key);
  bool settled(const Key& key);
  void shrinkTo(size_t budget);

  std::map<Key, Entry> pictures_;
  // Sizes wanted but not made: since which frame without a break, and in which frame last.
  std::map<Key, std::pair<int64_t, int64_t>> wanted_;
  std::map<std::pair<size_t, int>, Entry> texts_;
  int64_t frame_ = 0;
  RasterWorkers workers_;
};
