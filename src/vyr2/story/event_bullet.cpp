/*
 * Ends a story shot on the crew figure it is aimed at and leaves a hit effect at that figure's
 * position for two seconds.
 */
#include "vyr2/story/event_bullet.h"

#include <algorithm>
#include <array>

#include "vyr2/actors/attack_effect.h"

namespace VYR2 {

namespace {
constexpr std::array<std::string_view, 4> crewFigures{
    "character_wait_trainee_01", "character_wait_trainee_02", "character_wait_trainee_03", "Anik"};
constexpr float hitEffectSeconds = 2;
}  // namespace

void EventBullet::onContactStay(Object& other) {
  // Names must match exactly; a crew figure that is not the target lets the shot pass.
  if (std::ranges::count(crewFigures, other.name) == 0 || !AttackEffect::aimedAt(object(), other)) return;
  object().destroy();
  hitEffect_energyBullet.instantiate(other.position()).destroyAfter(hitEffectSeconds);
}

}  // namespace VYR2
