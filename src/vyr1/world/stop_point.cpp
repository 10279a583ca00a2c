#include "vyr1/world/stop_point.h"

#include "platform/scene/scene.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

constexpr float footprintFadeStep = 0.005f;

}  // namespace

bool stoppoint::inWater(float x) {
  // The shores face outward: the one that stops a walker going left is the right-hand end.
  std::optional<float> leftEnd, rightEnd;
  for (const Ref<Object>& stop : Scene::findAllByTag("stoppoint")) {
    const Ref<stoppoint> point = stop->getInChildren<stoppoint>();
    if (point->no == Kind::Shore) (point->muki == Facing::Left ? rightEnd : leftEnd) = point->object().x();
  }
  return leftEnd && rightEnd && *leftEnd <= x && x <= *rightEnd;
}

bool stoppoint::stops(float x) const { return (x - object().x()) * sign(muki) >= 0; }

void stoppoint::update() {
  if (no == Kind::Shore) buggy::getoffflag = !playerRides() || !inWater(move::instance->object().x());
}

void footprint::update() {
  object().tint.a -= footprintFadeStep;
  if (object().tint.a < 0) object().destroy();
}

}  // namespace VYR1
