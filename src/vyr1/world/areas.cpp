/*
 * Answers questions of place about an area: where a player stands at an x, which map cell that is,
 * and where an exit leads. destinationOf() picks the arrival place and facing, and destinationAt()
 * adds the camera and parallax positions that fit them.
 */
#include "vyr1/world/areas.h"

#include "common/system_script.h"
#include "platform/scene/scene.h"
#include "vyr1/world/camera.h"

namespace VYR1 {
namespace {

// Where the parallax layers stand while the camera is at x 0.
constexpr Vec2 backLayerHome{17.63f, -2.62f};
constexpr Vec2 frontLayerHome{17.52f, -14.42f};

constexpr float shoreMargin = 0.01f;

}  // namespace

// The margin puts the place just past the right shore instead of on it. The height is the current
// SystemScript::pos.y.
Vec2 Area::Lake::nearShore() const { return {right + shoreMargin, SystemScript::pos.y}; }

float Area::Slope::heightAt(float x) const {
  // Level beyond both ends. A slope from (10, 0) to (20, 5) gives 2.5 at x 15 and 5 at x 25. The
  // two x must differ, or this divides by zero.
  return mix(from.y, to.y, std::clamp((x - from.x) / (to.x - from.x), 0.f, 1.f));
}

const Area::Exit* Area::exitAt(Facing end) const {
  const auto found =
      std::ranges::find_if(exits, [&](const Exit& exit) { return !exit.from.x && exit.from.end == end; });
  return found == exits.end() ? nullptr : &*found;
}

Vec2 Area::standingAt(float x) const {
  // A slope takes precedence over a cliff. The cliff top reaches from the left up to and including
  // jump.x.
  if (slope) return {x, slope->heightAt(x)};
  return {x, cliff && x <= cliff->jump.x ? cliff->jump.y : y};
}

float Area::cellX(size_t index) const {
  // With a single cell the division below would be 0 by 0, so its point is the current
  // SystemScript::pos.x.
  if (cells.size() == 1) return SystemScript::pos.x;
  // Spreads the cells evenly between the arrival places: four cells from x 0 to 30 lie at 0, 10,
  // 20 and 30.
  return mix(left.x, right.x, static_cast<float>(index) / static_cast<float>(cells.size() - 1));
}

Cell Area::cellAt(float x) const {
  size_t nearest = 0;
  for (size_t i = 1; i < cells.size(); ++i) {
    // On a tie the lower index wins.
    if (std::abs(cellX(i) - x) < std::abs(cellX(nearest) - x)) nearest = i;
  }
  // Throws if the area has no cells.
  return cells.at(nearest);
}

std::string Area::tagOf(const std::string& code, int ordinal) const {
  constexpr std::string_view prefix = "main_";
  return name.substr(name.starts_with(prefix) ? prefix.size() : 0) + "_" + code + std::to_string(ordinal);
}

Destination Area::destinationAt(Vec2 place, Facing facing) const {
  // A place above the area's ground height counts as the cliff top and gets the cliff's camera
  // height.
  const Vec2 camera{std::clamp(place.x, cameraMin, cameraMax), cliff && place.y > y ? cliff->cameraY : 0};
  const Vec2 drift{cameramove::layerDrift * camera.x, 0};
  // The layers drift in opposite directions, as in cameramove::shift(), so a scene entered here
  // matches one scrolled to the same camera x.
  return {name, place, facing, camera, backLayerHome + drift, frontLayerHome - drift};
}

const Area* findArea(std::string_view sceneName) {
  const auto found = std::ranges::find(allAreas(), sceneName, &Area::name);
  return found == allAreas().end() ? nullptr : &*found;
}

const Area* currentArea() { return findArea(Scene::name()); }

// At an end the player faces inward; on the way he keeps the direction in which he left.
Destination destinationOf(const Area::Exit& exit) {
  const Area& next = *findArea(exit.to);
  if (exit.at.x) return next.destinationAt(next.standingAt(*exit.at.x), exit.from.end);
  return next.destinationAt(next.arrival(exit.at.end), facingToward(-sign(exit.at.end)));
}

}  // namespace VYR1
