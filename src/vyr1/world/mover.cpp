#include "vyr1/world/mover.h"

#include <ranges>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/point_test.h"
#include "platform/ui/slider.h"
#include "vyr1/items/action_button.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/world/exits.h"
#include "vyr1/world/noppo.h"
#include "vyr1/world/stop_point.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

constexpr float noppoApproachStep = 0.1f;
// About the time that a finger takes to follow what the eye saw.
constexpr size_t stepsOfSight = 30;

}  // namespace

void Mover::placeAt(Vec2 place) {
  pos = tappos = place;
  object().setPosition(place);
}

void Mover::face(Facing facing) {
  muki = facing;
  object().setTurnedInWorld(facing == Facing::Left);
}

// A press belongs to what it began on: one that began on a control never walks, though the control vanish
// under the finger, and one that began on an arrow or a pick-up heads for the point it touched, though the
// camera moves that from under the finger.
bool Mover::followTouch(bool mayOpenTutorial) {
  rememberCamera();
  if (!Input::held()) return true;
  if (btnScript::isPressing) return false;
  const Hit hit = PointTest::underPointer();
  if (PointTest::heldByControl()) {
    if (hit.name == "btn_tutorial" && mayOpenTutorial) openOfferedTutorial();
    return false;
  }
  const Hit& aimed = aimedAt(hit);
  if (aimed.tag == "road" && aimed.object->get<markArrow>()->checkRange(object())) {
    aimed.object->get<markArrow>()->take();
    return false;
  }
  if (aimed.tag == "road2") aimed.object->get<markArrowLR>()->P();
  tappos = seenRoad_ ? seenAt_ : finger_.target();
  return true;
}

// A press where the player saw an arrow a moment ago is meant for it, though the camera, following him, has
// carried it on since: it heads for the arrow as though it had begun on it.
const Hit& Mover::aimedAt(const Hit& underFinger) {
  const Press& press = PointTest::pressStart();
  if (std::exchange(pressSeen_, press.serial) != press.serial) findRoadJustSeen(press);
  if (press.onTapPoint && press.hit) return press.hit;
  return seenRoad_ ? seenRoad_ : underFinger;
}

void Mover::rememberCamera() {
  cameraWas_.push_back(Camera::main()->object().position().xy());
  if (cameraWas_.size() > stepsOfSight) cameraWas_.pop_front();
}

void Mover::findRoadJustSeen(const Press& press) {
  seenRoad_ = {};
  if (press.onTapPoint || press.onControl || cameraWas_.empty()) return;
  for (const Vec2 then : cameraWas_ | std::views::reverse) {
    const Vec2 world = press.world + then - cameraWas_.back();
    for (const Ref<Shape>& shape : Contacts::shapesAt(world)) {
      if (shape->object().tag != "road") continue;
      seenRoad_ = {shape->object(), shape->object().name, shape->object().tag};
      seenAt_ = world;
      return;
    }
  }
}

bool Mover::stepTowardTarget(float step) {
  if (tappos.x == pos.x) return false;
  face(facingToward(tappos.x - pos.x));
  pos.x += sign(muki) * step;
  if (facingToward(tappos.x - pos.x) != muki) tappos.x = pos.x;
  return true;
}

bool Mover::stopAtWall(const Object& other) {
  const Ref<stoppoint> point = other.getInChildren<stoppoint>();
  if (!point->stops(pos.x)) return false;
  pos.x = point->object().x();
  tappos = object().position().xy();
  return true;
}

void Mover::followSlope(float lift) {
  if (slope) pos.y = slope->heightAt(pos.x) + lift;
}

bool Mover::approachNoppo() {
  if (!_noppoObj) return false;
  face(facingToward(_noppoObj->x() - pos.x));
  const float meetingPlace = _noppoObj->x() - sign(muki) * noppo::meetingDistance;
  const bool there = (meetingPlace - pos.x) * sign(muki) <= noppoApproachStep;
  placeAt({there ? meetingPlace : pos.x + sign(muki) * noppoApproachStep, pos.y});
  if (there) noppo::animflag = true;
  return there;
}

bool Mover::footprintDue(int interval) {
  if (_ondo != Zone::snow && _ondo != Zone::blizzard) return false;
  footcun = (footcun + 1) % interval;
  return footcun == 0;
}

void Mover::leaveFootprint(Vec2 offset) {
  footprint.instantiate(object().position() + offset).turned = muki == Facing::Left;
}

void Mover::showStandingGauge() {
  if (item::itemp <= 0) return;
  slider1->setActive(true);
  slider2->setValue(static_cast<float>(item::itemp));
}

}  // namespace VYR1
