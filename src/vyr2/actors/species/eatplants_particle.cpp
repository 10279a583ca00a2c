/*
 * Has the particles of a puff watch the player and the figure that drives the buggy, and hurts the
 * player when one enters either.
 */
#include "vyr2/actors/species/eatplants_particle.h"

#include "platform/motion/particles.h"
#include "platform/scene/shape.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"

namespace VYR2 {

void EatplantsParticle::awake() {
  Particles& spores = *object().get<Particles>();
  spores.watch(thePlayer().object().get<Shape>());
  spores.watch(GameManager::targetBuggy->playerDrivingObj->get<Shape>());
  spores.onEnter = [this](Shape&, int) { hurtPlayer(hitPoint); };
}

}  // namespace VYR2
