#include "vyr1/world/mover.h"

#include "platform/input/input.h"
#include "platform/ui/pointer.h"
#include "platform/ui/slider.h"
#include "vyr1/items/action_button.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/exits.h"
#include "vyr1/world/noppo.h"
#include "vyr1/world/stop_point.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

constexpr float noppoApproachStep = 0.1f;
// A finger this near the screen's side can go no farther that way; he walks this much past it.
constexpr float edgeBand = 80, pastEdge = 2;

// Where the camera stops at an area's end, the way out lies under the screen's side, beyond any finger.
// Elsewhere the camera follows him on, and the side is ground like any other.
Vec2 pastTheEdge(Vec2 target) {
  const float x = Input::position().x;
  const auto atEnd = [](Facing side) {
    return cameramove::instance && cameramove::instance->standsAtEnd(side);
  };
  if (x < edgeBand && atEnd(Facing::Left)) target.x -= pastEdge;
  if (x > Screen::width - edgeBand && atEnd(Facing::Right)) target.x += pastEdge;
  return target;
}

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
// under the finger, and one that began on an arrow or a pick-up heads for it, though the camera moves it from
// under the finger. The tutorial's offer opens only for a press that began on it, not for a finger that walks
// him until the offer over his head comes under it.
bool Mover::followTouch(bool mayOpenTutorial) {
  if (!Input::held()) {
    letGoOfTheEdge();
    if (finger_.liftedAHold()) tappos.x = pos.x;
    return true;
  }
  if (mayOpenTutorial && pressBeganOnTutorialOffer()) {
    openOfferedTutorial();
    return false;
  }
  const auto aim = finger_.target();
  if (!aim || btnScript::isPressing) {
    halt();
    return false;
  }
  const Hit aimed = Pointer::meant();
  const Ref<markArrow> trail = aimed ? aimed.object->get<markArrow>() : nullptr;
  if (trail && trail->checkRange(object())) {
    trail->take();
    return false;
  }
  if (const Ref<markArrowLR> side = aimed ? aimed.object->get<markArrowLR>() : nullptr) side->P();
  tappos = finger_.followsFinger() ? pastTheEdge(*aim) : *aim;
  pushedPast = tappos.x - aim->x;
  return true;
}

// Only a finger held at the side walks him on past it: let go, he stops under it, or where he is if he has
// gone beyond, short of the way out, as a tap anywhere else stops him where it touched.
void Mover::letGoOfTheEdge() {
  if (pushedPast == 0) return;
  const float under = tappos.x - pushedPast;
  tappos.x = (pos.x - under) * pushedPast > 0 ? pos.x : under;
  pushedPast = 0;
}

// Lands on the target rather than past it: a finger held still keeps the target where it is, and a walker
// that stepped past it would turn and step back every frame.
bool Mover::stepTowardTarget(float step) {
  const float toGo = tappos.x - pos.x;
  if (toGo == 0) return false;
  face(facingToward(toGo));
  pos.x = std::abs(toGo) <= step ? tappos.x : pos.x + sign(muki) * step;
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
