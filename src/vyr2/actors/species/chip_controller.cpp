/*
 * Fires a beam when a clip calls for it, and sinks the chip into the player for a script. The beam
 * runs on its own once launched: it lengthens downward until it reaches its lowest point or
 * touches the player, then shrinks back to its lower end and is destroyed.
 */
#include "vyr2/actors/species/chip_controller.h"

#include "platform/motion/tween.h"
#include "vyr2/actors/encounter.h"

namespace VYR2 {
namespace {

constexpr float beamSpeed = 0.9f;
constexpr float floorDepth = 1;
constexpr float hijackSeconds = 1, hijackScale = 0.1f, hijackDepth = 0.7f;

}  // namespace

ChipController::ChipController() : FlyingSpecies({}) {
  expose("Shot", [this] { Shot(); });
  expose("Hijacking", [this] { Hijacking(); });
}

void ChipController::Shot() {
  Object& beam = enemyController->attackEffect.instantiate(effectPos->position());
  beam.add<ChipAttackEffect>()->hitPoint = enemyController->hitPoint;
}

void ChipController::Hijacking() {
  enemyController->shadowRenderere->setActive(false);
  Tween sink(object());
  sink.scale(object(), {hijackScale, hijackScale}, hijackSeconds).ease(Ease::Linear).join();
  sink.moveY(object(), thePlayer().object().y() - hijackDepth, hijackSeconds).ease(Ease::Linear);
  // The fade starts as the shrinking ends, and the object is destroyed after it.
  enemyController->fadeAway(hijackSeconds);
}

void ChipAttackEffect::update() {
  if (extending) {
    // With 2 left to go it grows by 0.9, 0.9 and 0.2, then stops extending. The height of 2 then
    // shrinks to 1.1 and 0.2, and the third step destroys it.
    const float room = object().y() - (groundLine() - floorDepth);
    const float growth = std::clamp(room, 0.f, beamSpeed);
    object().translate({0, -growth});
    height += growth;
    extending = room > beamSpeed;
  } else if ((height -= beamSpeed) <= 0) {
    object().destroy();
  }
  object().child(0).localScale.y = std::max(height, 0.f);
}

void ChipAttackEffect::onContactStay(Object& other) {
  // The tag is tested first, so touching something else does not use up the one hit.
  if (other.tag != "Player" || std::exchange(spent, true)) return;
  hurtPlayer(hitPoint, DamageType::Chip);
  extending = false;
}

}  // namespace VYR2
