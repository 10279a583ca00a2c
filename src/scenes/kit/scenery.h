#pragma once

#include <optional>

#include "platform/render/sprite.h"

// Sorting orders of the field. Actors, items and veins lie between `decals` and `foreground`.
namespace Sorting {
constexpr int sky = -100, planet = -99, far = -98, near = -90, landmark = -80, props = -70, ground = -60,
              decals = -50, foreground = 30, weather = 35, signs = 40;
}

// A landscape of content/regions.yaml: its palette, and its folders under regions/ and props/.
struct Region {
  std::string name;
  ColourSwaps palette;
  Color haze, glow;
  bool roofed = false;  // no planet and no far range
  std::vector<std::string> props;

  static const Region& named(std::string_view name);

  // Any picture drawn in the plain's colours, in this region's: "landmarks/ammonite".
  Picture paint(std::string_view picture) const { return Picture(picture).recoloured(palette); }
  // "sky", "far", "near", "ground" or "fore".
  Picture layer(std::string_view layer) const;
  // Both are empty under a roof.
  Picture planet() const;
  Picture farRange() const;
};

// The layers are as high as the view. Each `y` is the height of their middle in the parent, and each `seed`
// (the name of the place) makes one place differ from the next.
namespace Scenery {

// How far the feet of whoever stands on the ground lie below the layers' middle.
constexpr float soilDepth = 243 / pixelsPerUnit;

struct Backdrop {
  Ref<Sprite> sky, planet, far;
};

// The three pictures that stay with the camera.
Backdrop addBackdrop(Object& camera, const Region& region);
// These three repeat sideways without end. The first two belong on the parallax layers.
void addNearLayer(Object& parent, const Region& region, std::string_view seed, float y = 0);
void addForeground(Object& parent, const Region& region, std::string_view seed, float y = 0);
void addGround(Object& parent, const Region& region, std::string_view seed, float y = 0);
// Darkness under a layer, for where the camera looks or shakes lower than it reaches.
void addBedrock(Object& parent, Vec2 top, int order);

// Both stand behind the path. Places are those of feet on the path, in the parent.
Ref<Sprite> addLandmark(Object& parent, const Region& region, std::string_view name, Vec2 feet);
// `feetAt` answers, for an x between `left` and `right`, where a prop would stand; nothing to keep it bare.
void addProps(Object& parent, const Region& region, std::string_view seed, float left, float right,
              const std::function<std::optional<Vec2>(float x)>& feetAt);

// Both belong under the camera. The motes of light that drift through a region:
Object& addMotes(Object& parent, const Region& region);
// One of content/weather.yaml: drizzle, haze, mist, snow, blizzard, embers, sand, dust.
Object& addWeather(Object& parent, std::string_view name);

}  // namespace Scenery
