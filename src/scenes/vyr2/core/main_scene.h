#pragma once

#include "platform/scene/scene.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/stop_point.h"

class Camera;

namespace VYR2 {

class AreaController;
class BuggyController;
class MapManager;
class MapPointer;
class NextArea;
class PlayerController;
struct Hud;

// The objects of one area.
struct BuiltArea {
  const AreaPlan& plan;
  // At the plan's origin, and inactive until the area is current.
  Ref<Object> root;
  Ref<Object> front, back, leftPoint, rightPoint;
  Ref<Object> magma;
  // In the order of the plan's exits, and of its cells.
  std::vector<Ref<NextArea>> exits;
  std::vector<Ref<MapPointer>> cells;

  // A new child of the root at a world position, such as `plan.soil(plan.xOfCell(60))`.
  Object& add(std::string name, Vec2 world) const {
    return root->addChild(std::move(name), world - plan.origin);
  }
  Ref<NextArea> exitTo(AreaList neighbour) const;
  // An unseen wall at a world x.
  Object& addBarrier(float x, StopPoint::StopType type,
                     StopPoint::StopObjectType whom = StopPoint::StopObjectType::None) const;
};

// What the builders of "Main_VYR2" share; each fills in what it makes.
struct MainScene {
  Hud* hud = nullptr;
  Ref<Camera> camera;
  Ref<AreaController> areaController;
  Ref<MapManager> map;
  std::vector<BuiltArea> areas;
  Ref<PlayerController> player;
  Ref<BuggyController> buggy;
  Ref<Object> octopus;

  const BuiltArea& area(AreaList which) const { return areas.at(static_cast<size_t>(which)); }
  // The exit that leads into an area from its home side, and the cell in which that arrives.
  Ref<NextArea> entryOf(AreaList which) const;
  Ref<MapPointer> entryCellOf(AreaList which) const;
};

void buildMainScene();

}  // namespace VYR2
