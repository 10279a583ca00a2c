#include "vyr1/world/exits.h"

#include "common/on_screen.h"
#include "platform/input/input.h"
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr1/world/field_kit.h"
#include "scenes/vyr1/world/field_parts.h"

namespace VYR1 {
namespace {

constexpr float halfView = Screen::width / pixelsPerUnit / 2;
constexpr float roadWidth = 5;
// Above the buggy's buttons and the tutorial's bubble, which would hide it from whoever stops under it.
constexpr float roadArrowHeight = 3.95f;
// At the knees of whoever arrives, below the tutorial's bubble, which keeps behind his helmet.
constexpr float edgeArrowHeight = -0.6f;
constexpr float edgeDepth = 2;
// An arriving buggy reaches 1.5 toward the edge, and must not touch it.
constexpr float arrivalClearance = 1.6f;

// Named after where it leads, so that a list of what a tap reaches tells the arrows apart.
Object& addArrow(const char* tag, const Area::Exit& exit, Vec2 at, float degrees) {
  Object& arrow = Scene::create("to_" + exit.to, at);
  arrow.tag = tag;
  const Ref<Shape> touchArea = arrow.add<Shape>(Vec2{1.6f, 1.6f});
  touchArea->tappable = true;
  touchArea->contacts = false;
  addSprite(arrow, "Picture", "ui/exit_arrow", {}, Sorting::signs)->object().localRotation = degrees;
  return arrow;
}

void addRoad(const FieldContext& field, const Area::Exit& exit) {
  const Vec2 standing = field.area.standingAt(*exit.from.x);
  Object& road = Scene::create("roadObj", field.soilAt(standing.x));
  road.size = {roadWidth, 1};
  addSprite(road, "Trail", Region::named(field.area.region).paint("vyr1/terrain/side_road"), {0, 0.2f},
            Sorting::props + 1);
  Object& roadArrow = addArrow("road", exit, standing + Vec2{0, roadArrowHeight}, 0);
  // The camera carries it on as he walks past.
  roadArrow.get<Shape>()->takesLatePresses = true;
  const Ref<markArrow> arrow = roadArrow.add<markArrow>();
  static_cast<Destination&>(*arrow) = destinationOf(exit);
  arrow->roadObj = road;
}

void addEdge(const Area& area, const Area::Exit& exit) {
  const Facing end = exit.from.end;
  const Vec2 arrival = area.arrival(end);
  const float outward = sign(end);
  // Where the camera stops short of the end, the edge comes in to meet the screen's: no finger reaches
  // farther.
  const float seen =
      ((end == Facing::Left ? area.cameraMin : area.cameraMax) - arrival.x) * outward + halfView;
  const float begins = std::clamp(seen, arrivalClearance, Area::endMargin);

  Object& object = Scene::create("moveNext", {area.endX(end), arrival.y});
  object.tag = end == Facing::Left ? "nextAreaLeft" : "nextAreaRight";
  object.add<Shape>(Vec2{edgeDepth, 4}, Vec2{outward * (begins - Area::endMargin + edgeDepth / 2), 0});
  const Ref<moveNext> edge = object.add<moveNext>();
  static_cast<Destination&>(*edge) = destinationOf(exit);

  Object& sign =
      addArrow("road2", exit, arrival + Vec2{outward * (begins - 0.8f), edgeArrowHeight}, -90 * outward);
  sign.get<Shape>()->leadsOn = true;
  sign.setActive(false);
  (edge->nextMuki == Facing::Left ? edge->L : edge->R) = sign;
  const Ref<markArrowLR> arrow = sign.add<markArrowLR>();
  arrow->nextMuki = end;
  arrow->nearPoint = object.x();
  arrow->next = edge;
}

// Where the camera stops short of the wall, the buggy stops short of it too, its nose whole on the screen.
void addBuggyWall(const Area& area, Facing end) {
  // From the buggy's middle to its nose, and from there to the screen's edge.
  constexpr float nose = 2.65f, margin = OnScreen::margin / pixelsPerUnit;
  const float outward = sign(end);
  const float screenEdge = (end == Facing::Left ? area.cameraMin : area.cameraMax) + outward * halfView;
  const float stops = screenEdge - outward * (nose + margin);
  if ((area.endX(end) - stops) * outward <= 0) return;
  Object& wall = addStop(area.standingAt(stops), end, stoppoint::Kind::BuggyWall);
  wall.tag = "stoppoint";
  wall.name = "buggyStop";  // which creatures, who heed every "stopObject", pass
}

void addWall(const FieldContext& field, Facing end) {
  Object& wall = addStop(field.area.standingAt(field.area.endX(end)), end, stoppoint::Kind::Wall);
  wall.tag = "stoppoint";
  addBuggyWall(field.area, end);
  addSprite(wall, "Boulders", Region::named(field.area.region).paint("vyr1/terrain/boulders"),
            {sign(end) * -1.6f, 0.1f - standingHeight}, Sorting::ground + 2)
      ->mirrored = end == Facing::Left;
}

}  // namespace

void buildExits(const FieldContext& field) {
  for (const Area::Exit& exit : field.area.exits)
    exit.from.x ? addRoad(field, exit) : addEdge(field.area, exit);
  for (const Facing end : {Facing::Left, Facing::Right}) {
    if (!field.area.exitAt(end)) addWall(field, end);
  }
}

}  // namespace VYR1
