/*
 * Decides whether an x is past a stop point, lets shore points set whether the rider may get off,
 * and fades footprints out.
 */
#include "vyr1/world/stop_point.h"

#include "platform/scene/scene.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/standings.h"

namespace VYR1 {
namespace {

constexpr float footprintFadeStep = 0.005f;

}  // namespace

// The product is 0 on the point itself, which therefore already stops.
bool stoppoint::stops(float x) const { return (x - object().x()) * sign(muki) >= 0; }

void stoppoint::update() {
  if (no == Kind::Shore)
    buggy::getoffflag = !playerRides() || !inLake(Scene::name(), move::instance->object().x());
}

void footprint::update() {
  object().tint.a -= footprintFadeStep;
  if (object().tint.a < 0) object().destroy();
}

}  // namespace VYR1
