#include "vyr1/world/exits.h"

#include "common/fade.h"
#include "common/on_screen.h"
#include "platform/scene/shape.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

constexpr float edgeTapRange = 7;
constexpr float bobHeight = 0.1f, bobSpeed = 0.01f, bobOuterSpeed = 0.005f;

void coverThen(Action action) {
  lockPlayer();
  Scene::find<Fade>("FadeCanvas")->FadeIn(fadeStep, std::move(action));
}

// A ridden buggy travels along.
void travel(const Destination& destination) {
  storeArrival(destination);
  if (playerRides()) {
    SaveData::SetString(keyOf(KEY::initBuggyScene), destination.nextArea);
    SaveData::SetVector2(keyOf(KEY::initBuggyPos), destination.nextPos + Vec2{0, buggy::lift});
    storeFacing(KEY::initBuggyMuki, destination.nextMuki);
  } else {
    buggy::instance->storePlace();
  }
  SaveData::Save();
  Scene::load(destination.nextArea);
}

// An arrow under the screen's edge, as near an area's end where the camera stops, would be cut there: it
// keeps whole on the screen, as long as that takes it no farther than `reach` from its place (over its road).
// Farther, it stands at its place, off the screen.
float keptInSight(const Object& arrow, float x, float reach) {
  const Ref<Shape> box = arrow.get<Shape>();
  return box ? OnScreen::keptInSight(x, box->size.x / 2, reach) : x;
}

}  // namespace

void moveNext::start() { (nextMuki == Facing::Right ? R : L)->setActive(true); }

void moveNext::update() {
  if (begunByTap) return;
  if (item::itemp > 0) {
    moveflag = Flag::Collecting;
  } else if (moveflag == Flag::Collecting) {
    moveflag = Flag::Idle;
  }
}

void moveNext::onContactStay(Object& other) {
  if (other.name == "character" || (other.name == "buggy" && playerRides())) moveScene();
}

void moveNext::moveScene() {
  if (moveflag != Flag::Idle || playerDead()) return;
  moveflag = Flag::Leaving;
  coverThen([self = Ref(this)] {
    if (self && self->moveflag == Flag::Leaving) travel(*self);
  });
}

void moveNext::tap() {
  if (moveflag != Flag::Idle || std::abs(move::instance->object().x() - object().x()) >= edgeTapRange) return;
  moveScene();
  begunByTap = moveflag == Flag::Leaving;
}

float BobbingArrow::bob(float value, float centre) {
  const float direction = rising ? 1 : -1;
  const float travelled = (value - centre) * direction;
  const float next = travelled + (travelled >= bobHeight / 2 ? bobOuterSpeed : bobSpeed);
  if (next >= bobHeight) rising = !rising;
  return centre + std::min(next, bobHeight) * direction;
}

bool markArrow::checkRange(const Object& charobj) const {
  return std::abs(charobj.x() - roadObj->x()) <= roadObj->size.x / 2;
}

void markArrow::update() {
  object().setY(bob(object().y(), initPos.y));
  object().setX(keptInSight(object(), initPos.x, roadObj ? roadObj->size.x / 2 : 0));
}

// The arrival is stored only under the cover: a quit before that would mix the places of two scenes.
void markArrow::take() const {
  coverThen([destination = Destination(*this)] { travel(destination); });
}

// It bobs about its place, kept in sight by as much as its own width.
void markArrowLR::update() {
  sway = bob(sway, 0);
  object().setX(keptInSight(object(), initPos.x, object().get<Shape>()->size.x) + sway);
}

void markArrowLR::P() {
  if ((nearPoint - move::instance->object().x()) * sign(nextMuki) > 0) next->tap();
}

}  // namespace VYR1
