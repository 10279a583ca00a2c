/*
 * Loads regions from content and places their pictures as sprites in the field. Region::named
 * reads a region once and keeps it; its palette becomes a list of colour swaps, which paint()
 * applies to pictures drawn in the plain's colours. The Scenery functions then add the layers,
 * landmarks and props. What varies from place to place comes from random sources made from the
 * seed and the name of the use, so the order of draws within a function is part of how a place
 * looks.
 */
#include "scenes/kit/scenery.h"

#include <map>

#include "platform/core/random.h"
#include "platform/io/content.h"
#include "scenes/kit/stagecraft.h"

namespace {

// The order is that of the colours in a region's palette, and SwatchCount, 7, is the length that
// readRegion demands.
enum Swatch { Sky, Far, Haze, Near, Soil, Rim, Glow, SwatchCount };

constexpr float tileWidth = 1280 / pixelsPerUnit;
constexpr int motifCount = 3;
// From feet on the path to its far edge, where scenery stands.
constexpr Vec2 toFarEdge{0, 13 / pixelsPerUnit};
constexpr float nearestProps = 2.5f, farthestProps = 7.5f;

Region readRegion(const Content& node, const std::vector<std::string>& drawnIn) {
  node.allowKeys({"palette", "props", "roofed"});
  const auto palette = node["palette"].as<std::vector<std::string>>();
  // Checked before the palette is indexed by swatch below.
  if (palette.size() != SwatchCount) node["palette"].fail("a palette has seven colours");
  Region region{.name = node.key().as<std::string>(),
                .haze = Color::hex(palette[Haze]),
                .glow = Color::hex(palette[Glow]),
                .roofed = node.get("roofed", false),
                .props = node["props"].as<std::vector<std::string>>()};
  for (size_t i = 0; i < palette.size(); ++i) {
    // Keeps just the colours that differ from the plain's, so the plain itself ends up with no
    // swaps.
    if (palette[i] != drawnIn[i]) region.palette.emplace_back(drawnIn[i], palette[i]);
  }
  return region;
}

void addTiled(Object& parent, std::string name, Picture picture, Vec2 at, int sortingOrder) {
  addSprite(parent, std::move(name), picture, at, sortingOrder)->tiled = true;
}

// A source for each use of a seed, so that the layers do not shift alike.
RandomSource sourceFor(std::string_view seed, std::string_view use) {
  return RandomSource(std::string(use).append(seed));
}

}  // namespace

const Region& Region::named(std::string_view name) {
  // References given out stay valid as more regions are added, since a std::map does not move its
  // elements. std::less<> lets find() take the string_view without making a string.
  static std::map<std::string, Region, std::less<>> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  const Content file = Content::load("content/regions.yaml");
  // The right side is evaluated first, so if reading throws, no half-made region is left in the
  // map.
  return known[std::string(name)] =
             readRegion(file[name], file["plain"]["palette"].as<std::vector<std::string>>());
}

Picture Region::layer(std::string_view layer) const { return paint(("regions/" + name + "/").append(layer)); }
Picture Region::planet() const { return roofed ? Picture() : paint("regions/plain/planet"); }
Picture Region::farRange() const { return roofed ? Picture() : layer("far"); }

namespace Scenery {

Backdrop addBackdrop(Object& camera, const Region& region) {
  constexpr Vec2 planetAt{-149 / pixelsPerUnit, 106 / pixelsPerUnit};
  // Cancels the camera's own z: with the camera at z = -10, the pictures get 10 and so lie at 0 in
  // the camera's parent.
  const float depth = -camera.localPosition.z;
  return {.sky = addSprite(camera, "Sky", region.layer("sky"), {0, 0, depth}, Sorting::sky),
          .planet = addSprite(camera, "Planet", region.planet(), {planetAt, depth}, Sorting::planet),
          .far = addSprite(camera, "FarRange", region.farRange(), {0, 0, depth}, Sorting::far)};
}

// Each motif is drawn in its own third of the tile; here they change places.
void addNearLayer(Object& parent, const Region& region, std::string_view seed, float y) {
  constexpr float third = tileWidth / motifCount, jitter = 0.8f;
  RandomSource random = sourceFor(seed, "near");
  const float shift = random.range(0.f, tileWidth);
  const bool reversed = random.range(0, 2) == 1;
  addTiled(parent, "Ridge", region.layer("near#ridge"), {shift, y}, Sorting::near);
  for (int i = 0; i < motifCount; ++i) {
    // Moves motif i from its own third to that of `slot`. Reversed, the first motif moves two
    // thirds to the right, the last two to the left, and the middle one stays. Leaving the tile
    // does no harm, as the sprites repeat.
    const int slot = reversed ? motifCount - 1 - i : i;
    const float x = shift + (slot - i) * third + random.range(-jitter, jitter);
    addTiled(parent, "Motif", region.layer("near#motif_" + std::to_string(i + 1)), {x, y}, Sorting::near + 1);
  }
  addTiled(parent, "Mist", region.layer("near#mist"), {shift, y}, Sorting::near + 2);
}

void addForeground(Object& parent, const Region& region, std::string_view seed, float y) {
  const float shift = sourceFor(seed, "fore").range(0.f, tileWidth);
  addTiled(parent, "Foreground", region.layer("fore"), {shift, y}, Sorting::foreground);
}

void addGround(Object& parent, const Region& region, std::string_view seed, float y) {
  const float shift = sourceFor(seed, "ground").range(0.f, tileWidth);
  addTiled(parent, "Ground", region.layer("ground"), {shift, y}, Sorting::ground);
}

void addBedrock(Object& parent, Vec2 top, int order) {
  // The box is 2.04 high and its middle lies 1 below `top`, so it reaches 0.02 above `top` and
  // overlaps the layer there, leaving no gap.
  const Ref<Sprite> rock = addSprite(parent, "Bedrock", {}, top - Vec2{0, 1}, order);
  rock->size = {200, 2.04f};
  rock->color = Color::hex("#12111f");
}

Ref<Sprite> addLandmark(Object& parent, const Region& region, std::string_view name, Vec2 feet) {
  const Picture picture = region.paint(std::string("landmarks/").append(name));
  return addSprite(parent, "Landmark", picture, feet + toFarEdge, Sorting::landmark);
}

void addProps(Object& parent, const Region& region, std::string_view seed, float left, float right,
              const std::function<std::optional<Vec2>(float x)>& feetAt) {
  RandomSource random = sourceFor(seed, "props");
  const int kinds = static_cast<int>(region.props.size());
  int kind = 0;
  // The first prop stands less than a full gap from `left`, and each next one 2.5 to 7.5 further
  // on.
  for (float x = left + random.range(0.f, nearestProps); x < right;
       x += random.range(nearestProps, farthestProps)) {
    // Steps on by less than a full round: with 3 kinds, steps of 1 and 2 from kind 2 lead to 0 and
    // 1.
    kind = (kind + random.range(1, kinds)) % kinds;  // never the same twice running
    const std::optional<Vec2> feet = feetAt(x);
    // Skipped after the draw for the kind, and the loop still draws the next gap, so a bare spot
    // does not change the props after it.
    if (!feet) continue;
    const Picture picture = region.paint("props/" + region.name + "/" + region.props[kind]);
    addSprite(parent, "Prop", picture, *feet + toFarEdge, Sorting::props);
  }
}

}  // namespace Scenery
