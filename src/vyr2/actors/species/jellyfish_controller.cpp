/*
 * Adds shocks and a stun to the swoop. `Attack`, exposed by name, strikes and counts, and the
 * third shock sends it back up. `stunning` records that this jellyfish holds the player, and `fly`
 * frees him in the first step that finds it out of `State::Attack`.
 */
#include "vyr2/actors/species/jellyfish_controller.h"

#include "vyr2/actors/encounter.h"

namespace VYR2 {
namespace {

constexpr float shockHeight = 1.15f;
constexpr int shocksPerSwoop = 3;
constexpr float sway = 0.5f, swaySeconds = 0.2f;

}  // namespace

JellyfishController::JellyfishController()
    : SwoopingSpecies({.step = 0.1f, .corpseSeconds = 0.5f}, shockHeight) {
  expose("Attack", [this] { Attack(); });
}

void JellyfishController::fly() {
  if (state != State::Attack) endStun();
  if (enemyController->attacking()) {
    const bool missed = state == State::Attack && !enemyController->playerInReach();
    if (missed || (state == State::Normal && !inMain())) giveUp();
  }
  SwoopingSpecies::fly();
}

void JellyfishController::Attack() {
  strike();
  if (++attackCount >= shocksPerSwoop) giveUp();
  if (!inMain() || GameManager::playerIsRiding() || playerIsHeld()) return;
  thePlayer().playerState = PlayerState::canNotMove_damaged;
  // This is set after the third shock too, when the state is already `Back`, so the next `fly`
  // ends that stun.
  stunning = true;
}

void JellyfishController::giveUp() {
  attackCount = 0;
  state = State::Back;
  animator().setBool("attack", false);
}

void JellyfishController::endStun() {
  // The flag is cleared in either case, but he is freed only if nothing has changed his state
  // since.
  if (std::exchange(stunning, false) && playerIs(PlayerState::canNotMove_damaged)) {
    thePlayer().playerState = PlayerState::stay;
  }
}

void JellyfishController::Die() {
  FlyingSpecies::Die();
  // `fly` no longer runs for a dead jellyfish, so the stun has to end here.
  endStun();
  const float x = object().x();
  moveSequence = Tween(object());
  for (const float offset : {-sway, sway, sway, -sway}) moveSequence.moveX(object(), x + offset, swaySeconds);
  moveSequence.loop();
}

void JellyfishController::land() {
  // The swaying loops and would go on after the fall.
  moveSequence.stop();
  FlyingSpecies::land();
}

}  // namespace VYR2
