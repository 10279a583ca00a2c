/*
 * Builds every area of the plans and registers it with the area controller. Each area gets its end
 * points and barriers, a map trigger for each cell and its scenery, and stays switched off.
 * Weather hangs on the camera instead, shared between areas. The scene's camera, map and
 * areaController must exist before buildAreas runs.
 */
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/vyr2/core/world.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/map_manager.h"

namespace VYR2 {
namespace {

using enum StopPoint::StopType;

constexpr float viewHeight = 10;
constexpr float cellTriggerWidth = 10;
constexpr float barrierInset = 1, barrierWidth = 1;
// Well short of the ruin's door, so that the buggy stays above ground.
constexpr float buggyBarrierInset = 9;
// At an end without a side exit, where the camera stops, the buggy stops whole on the screen: its picture
// reaches nearly two units to either side of its middle.
constexpr float buggyEndInset = 2.3f;

bool hasSideExit(const AreaPlan& plan, Exit side) {
  return std::ranges::any_of(plan.exits, [side](const ExitPlan& exit) { return exit.side == side; });
}

// Creatures go on to the end's own barrier.
void addBuggyEnd(BuiltArea& area, float x, StopPoint::StopType type) {
  area.addBarrier(x, type, StopPoint::StopObjectType::Buggy).name = "StopPoint_notColEnemy";
}

// The two points mark the very ends, and the barriers stand a little inside them. With the left
// end at -30, the common barrier is at -29 and a buggy's at -27.7, or at -21 in RuinArea1, which
// gets its own whether or not it has a left exit.
void addEnds(BuiltArea& area) {
  const AreaPlan& plan = area.plan;
  area.leftPoint = area.add("LeftPoint", plan.standing(plan.left()));
  area.rightPoint = area.add("RightPoint", plan.standing(plan.right()));
  area.addBarrier(plan.left() + barrierInset, left);
  area.addBarrier(plan.right() - barrierInset, right);
  if (plan.area == AreaList::RuinArea1) {
    area.addBarrier(plan.left() + buggyBarrierInset, left, StopPoint::StopObjectType::Buggy);
  } else if (!hasSideExit(plan, Exit::Left)) {
    addBuggyEnd(area, plan.left() + buggyEndInset, left);
  }
  if (!hasSideExit(plan, Exit::Right)) addBuggyEnd(area, plan.right() - buggyEndInset, right);
}

void addCells(BuiltArea& area, Ref<MapManager> map) {
  const AreaPlan& plan = area.plan;
  // Cells are stored in order from firstCell, and entryCellOf relies on it: if firstCell is 3,
  // cell 5 is found at index 2.
  for (int cell = plan.firstCell; cell <= plan.lastCell; ++cell) {
    Object& trigger = area.add("MapPoint", {plan.xOfCell(cell), plan.origin.y});
    trigger.add<Shape>(Vec2{cellTriggerWidth, viewHeight});
    const Ref<MapPointer> pointer = area.cells.emplace_back(trigger.add<MapPointer>());
    pointer->mapManager = map;
    pointer->mapPointData = {cell, plan.row, plan.shade};
  }
}

// All areas with one weather share its object, so a sandstorm blows on across a move.
Ref<Object> weatherOf(const AreaPlan& plan, MainScene& scene) {
  if (plan.weather.empty()) return {};
  Object& camera = scene.camera->object();
  // Found by name among the camera's children, so only the first area with a weather goes on to
  // build it.
  if (const Ref<Object> built = camera.findChild(plan.weather)) return built;
  Object& weather = Scenery::addWeather(camera, plan.weather);
  weather.setActive(false);
  // The kind of that first area decides whether the weather gets the sandstorm's animation and
  // component.
  if (kindOf(plan.area) == AreaKind::Desert) {
    weather.add<Animator>("vyr2/sandstorm");
    weather.add<Sandstrom>()->areaController = scene.areaController;
  }
  // Reached only when the weather is new, so areaEffectList holds each one once.
  return scene.areaController->areaEffectList.emplace_back(weather);
}

BuiltArea buildArea(const AreaPlan& plan, MainScene& scene) {
  BuiltArea area{.plan = plan, .root = Scene::create(std::string(enumName(plan.area)), plan.origin)};
  area.root->setActive(false);
  // Both layers must exist before dressArea, which fills them.
  area.front = area.root->addChild("Front", Parallaxing::frontAtRest);
  area.back = area.root->addChild("Back", Parallaxing::backAtRest);
  addEnds(area);
  addCells(area, scene.map);
  dressArea(area);
  return area;
}

}  // namespace

// The tag and the trigger sit on the outer object and the rule on its child. The outer one is
// returned, so that callers can rename it, move it or resize its trigger.
Object& BuiltArea::addBarrier(float x, StopPoint::StopType type, StopPoint::StopObjectType whom) const {
  Object& barrier = add("StopPoint", {x, plan.origin.y});
  barrier.tag = StopPoint::tag;
  barrier.add<Shape>(Vec2{barrierWidth, viewHeight});
  const Ref<StopPoint> rule = barrier.addChild("Point").add<StopPoint>();
  rule->stopType = type;
  rule->stopObjectType = whom;
  return barrier;
}

void buildAreas(MainScene& scene) {
  for (const AreaPlan& plan : areaPlans()) {
    // The reference is used only within this round, before the next emplace_back can move the
    // areas.
    const BuiltArea& area = scene.areas.emplace_back(buildArea(plan, scene));
    scene.areaController->areaSettings.push_back({plan.area, area.root, plan.temperature,
                                                  weatherOf(plan, scene), area.front, area.back,
                                                  area.leftPoint, area.rightPoint, plan.music});
  }
}

}  // namespace VYR2
