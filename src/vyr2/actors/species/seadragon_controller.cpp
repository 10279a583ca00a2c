/*
 * Lets the dragon drop magma from both wings when the exposed "DropMaguma" is called. Each drop
 * then falls by itself until it meets the player or the floor.
 */
#include "vyr2/actors/species/seadragon_controller.h"

#include "vyr2/actors/encounter.h"

namespace VYR2 {
namespace {

constexpr float dripSpeed = 0.1f;
constexpr float floorDepth = 1;
constexpr float splashSeconds = 0.5f;

}  // namespace

SeadragonController::SeadragonController() : FlyingSpecies({.depth = 0}) {
  expose("DropMaguma", [this] { DropMaguma(); });
}

void SeadragonController::DropMaguma() {
  for (const Ref<Object>& wing : {magumaPos_left, magumaPos_right}) {
    Object& drop = enemyController->attackEffect.instantiate(wing->position());
    // The drop carries its own copy of the damage, so it does not need the dragon to hit.
    drop.add<SeadragonMaguma>()->hitPoint = enemyController->hitPoint;
  }
}

void SeadragonMaguma::update() {
  if (splashed) return;
  const float floor = groundLine() - floorDepth;
  // With the ground line at 0 the floor is -1, and a drop released at 2 takes about 30 steps.
  object().setY(std::max(object().y() - dripSpeed, floor));
  if (object().y() <= floor) splash();
}

void SeadragonMaguma::onContactStay(Object& other) {
  // Contact can be reported again while the splash plays, and must not hurt him twice.
  if (splashed || other.tag != "Player") return;
  hurtPlayer(hitPoint);
  splash();
}

void SeadragonMaguma::splash() {
  splashed = true;
  object().get<Animator>()->setTrigger("droped");
  object().destroyAfter(splashSeconds);
}

}  // namespace VYR2
