/*
 * Cycles through a dive, a strike if the player is in reach, a climb and a rest of restSeconds,
 * with state deciding which step fly takes.
 */
#include "vyr2/actors/species/swooping_species.h"

#include "vyr2/actors/encounter.h"

namespace VYR2 {

void SwoopingSpecies::fly() {
  if (state == State::Back) climb();
  if (enemyController->attacking()) {
    if (state == State::Normal) swoop();
  } else if (belowItsHeight()) {
    // A flier left low when the attack ends climbs too, whether it struck or not.
    state = State::Back;
  }
}

void SwoopingSpecies::swoop() {
  if (sinkTo(thePlayer().object().y() + strikeHeight, speed())) {
    state = enemyController->playerInReach() ? State::Attack : State::Back;
    if (state == State::Attack) startAttack();
  }
  approach(speed());
}

void SwoopingSpecies::climb() {
  object().translate({enemyController->facing() * speed(), 0});
  if (!riseTo(initPositionY, speed())) return;
  state = State::Wait;
  after(restSeconds, [this] { state = State::Normal; });
}

}  // namespace VYR2
