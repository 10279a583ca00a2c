#include "common/on_screen.h"
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/core/world.h"
#include "vyr2/actors/sprite_animation.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/next_area.h"

namespace VYR2 {
namespace {

using Bob = SpriteAnimation::AnimationType;

constexpr Vec2 sideTrigger{2, 10}, trailTrigger{3, 10};
constexpr Vec2 arrowTouchArea{1.7f, 1.5f};

struct ArrowLook {
  float height;  // above the soil
  float rotation;
  Bob bob;
  Vec2 touchArea = arrowTouchArea;
};

ArrowLook arrowLook(Exit side) {
  switch (side) {
    case Exit::Left:
      return {1.4f, 90, Bob::CenterLeft};
    case Exit::Right:
      return {1.4f, -90, Bob::CenterRight};
    case Exit::Back:
      // Over the cabin, below the buggy's ride buttons, which stand over the trail while he rides up it: any
      // higher and it would meet them or the HUD and pick-up log above, which the camera carries it under.
      // One finger tall, so that it fits there with its bob.
      return {2, 0, Bob::UpDown, {arrowTouchArea.x, 1.125f}};
    default:
      // Above the band at the bottom of the screen, where the objective strip lies.
      return {0.6f, 180, Bob::UpDown};
  }
}

float triggerX(const AreaPlan& plan, const ExitPlan& exit) {
  if (exit.side == Exit::Left) return plan.left() + sideTrigger.x / 2;
  if (exit.side == Exit::Right) return plan.right() - sideTrigger.x / 2;
  return plan.xOfCell(exit.cell);
}

void addArrow(Object& trigger, Exit side) {
  const ArrowLook look = arrowLook(side);
  Object& arrow = trigger.addChild("Arrow", {0, look.height});
  arrow.tag = arrowTag(side);
  const Ref<Shape> touchArea = arrow.add<Shape>(look.touchArea);
  touchArea->tappable = true;
  touchArea->takesLatePresses = true;
  touchArea->leadsOn = isSide(side);
  touchArea->contacts = false;
  // Where the camera stops at an area's end, an arrow at the other end would show a sliver at the screen's
  // edge: whatever shows of one comes whole onto the screen.
  const float half = look.touchArea.x / 2;
  arrow.add<OnScreen::KeptInView>(half, 2 * half + OnScreen::margin / pixelsPerUnit);
  // Over the life bar and the warning mark of a creature that stands on the trail.
  Object& picture = addSprite(arrow, "Picture", "vyr2/field/exit_arrow", {}, Sorting::signs + 1)->object();
  picture.localRotation = look.rotation;
  const Ref<SpriteAnimation> bob = picture.add<SpriteAnimation>();
  bob->animationType = look.bob;
  bob->moveRange = 0.15f;
}

void addSigns(Object& trigger, const AreaPlan& plan, const ExitPlan& exit) {
  addArrow(trigger, exit.side);
  if (!isSide(exit.side)) {
    const char* trail = exit.side == Exit::Back ? "props/trail_back" : "props/trail_front";
    addSprite(trigger, "Trail", regionOf(kindOf(plan.area)).paint(trail), {}, Sorting::decals);
  }
  if (isNearShip(plan.area) && !isNearShip(exit.to)) {
    // Inside a side exit; beyond a trail, since one who comes in stands on its inner side.
    const float inward = plan.arrivalFacing(exit) == PlayerDirection::right ? 1 : -1;
    const float side = isSide(exit.side) ? inward : -inward;
    addFigure(trigger.addChild("Flag", {2.2f * side, 0.15f}), "props/survey_flag", "props/survey_flag",
              Sorting::decals);
  }
}

NextAreaStatus arrivalIn(const BuiltArea& target, AreaList from) {
  const ExitPlan& door = *target.plan.exitTo(from);
  return {.playerPosition = target.add("Arrival", target.plan.standing(target.plan.arrivalX(door))),
          .playerDirection = target.plan.arrivalFacing(door),
          .areaLeftPoint = target.leftPoint,
          .areaRightPoint = target.rightPoint,
          .front = target.front,
          .back = target.back,
          .exit = door.side};
}

Ref<NextArea> buildExit(const MainScene& scene, const BuiltArea& area, const ExitPlan& exit) {
  Object& trigger =
      area.add("To" + std::string(enumName(exit.to)), area.plan.soil(triggerX(area.plan, exit)));
  trigger.tag = exitTag(exit.side);
  const Vec2 size = isSide(exit.side) ? sideTrigger : trailTrigger;
  trigger.add<Shape>(size, Vec2{0, size.y / 2 - 1});
  addSigns(trigger, area.plan, exit);

  const Ref<NextArea> rules = trigger.add<NextArea>();
  rules->mainCamera = scene.camera->object();
  rules->areaController = scene.areaController;
  rules->nextArea = exit.to;
  rules->nextAreaStatus = arrivalIn(scene.area(exit.to), area.plan.area);
  rules->contactMoveFlag = isSide(exit.side);
  return rules;
}

}  // namespace

void buildExits(MainScene& scene) {
  for (BuiltArea& area : scene.areas) {
    for (const ExitPlan& exit : area.plan.exits) area.exits.push_back(buildExit(scene, area, exit));
  }
}

Ref<NextArea> BuiltArea::exitTo(AreaList neighbour) const {
  const ExitPlan* exit = plan.exitTo(neighbour);
  return exit ? exits[exit - plan.exits.data()] : nullptr;
}

Ref<NextArea> MainScene::entryOf(AreaList which) const {
  return area(planOf(which).exits.front().to).exitTo(which);
}

Ref<MapPointer> MainScene::entryCellOf(AreaList which) const {
  const AreaPlan& plan = planOf(which);
  return area(which).cells[plan.exits.front().cell - plan.firstCell];
}

}  // namespace VYR2
