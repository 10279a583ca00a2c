/*
 * Runs the ladybug through its states: it descends in `Normal`, carries the player up in `Lift`,
 * lets him fall in `Release`, rests in `Wait`, and climbs home in `Back`. While it carries him it
 * moves `playerPosition` itself, so each way of ending the hold must also restore his shadow.
 */
#include "vyr2/actors/species/lady_bug_controller.h"

#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"

namespace VYR2 {
namespace {

constexpr float flightSpeed = 0.15f, liftSpeed = 0.1f, dropSpeed = 0.7f;
// The approach stops 0.12 short of the player, inside the reach of 0.17; an offset beyond the
// reach would keep it from grabbing him.
constexpr float gripHeight = 1.12f, gripOffset = 0.12f, gripReach = 0.17f;
constexpr float patienceSeconds = 2;

}  // namespace

void LadyBugController::fly() {
  if (state == State::Normal) tireOfHovering();
  if (state == State::Back && riseTo(initPositionY, flightSpeed)) enter(State::Normal);
  if (state == State::Lift) {
    lift();
  } else if (state == State::Release) {
    dropPlayer();
  } else if (state == State::Normal && enemyController->attacking()) {
    inMain() && !playerIsHeld() ? descend() : enter(State::Back);
  }
  // Spray makes it drop him from wherever the lift has got to.
  if (state == State::Lift && GameManager::insectSprayFlag) enter(State::Release);
}

void LadyBugController::enter(State next) {
  state = next;
  // Each change of state restarts the clock and sets both animator flags, so states are changed
  // through here.
  movingTime = 0;
  animator().setBool("tukami", state == State::Lift);
  animator().setBool("hanasu", state == State::Release);
}

void LadyBugController::tireOfHovering() {
  movingTime = belowItsHeight() ? movingTime + Time::delta : 0;
  if (movingTime >= patienceSeconds) enter(State::Back);
}

void LadyBugController::descend() {
  if (!sinkTo(thePlayer().object().y() + gripHeight, flightSpeed)) {
    // Sinking does not count as waiting, so patience runs out only after two seconds at grip
    // height without a grab.
    movingTime = 0;
  } else if (std::abs(enemyController->distanceX) < gripReach) {
    return grab();
  }
  approach(enemyController->moveSpeed, gripOffset);
}

void LadyBugController::grab() {
  if (GameManager::playerIsRiding()) GameManager::targetBuggy->GetOffButton();
  PlayerController& player = thePlayer();
  enemyController->faceToward(player.playerDirection == PlayerDirection::right ? 1 : -1);
  player.playerPosition = {object().x() + enemyController->facing() * gripOffset, player.object().y()};
  player.playerState = PlayerState::canNotMove;
  player.characterShadow->setActive(false);
  enter(State::Lift);
}

void LadyBugController::lift() {
  thePlayer().playerState = PlayerState::canNotMove;
  if (!inMain()) return;
  thePlayer().playerPosition.y += liftSpeed;
  // Both rise by the same amount a step, which keeps him hanging at the same distance.
  if (riseTo(initPositionY, liftSpeed)) enter(State::Release);
}

void LadyBugController::dropPlayer() {
  thePlayer().playerPosition.y -= dropSpeed;
  // From 1 above the ground he falls to 0.3, then to 0.4 below it, and is then put exactly on the
  // ground line.
  if (thePlayer().playerPosition.y >= groundLine()) return;
  putPlayerDown();
  enter(State::Wait);
  after(restSeconds, [this] { enter(State::Normal); });
  strike();
}

void LadyBugController::putPlayerDown() {
  PlayerController& player = thePlayer();
  player.playerPosition.y = groundLine();
  player.tapPosition = player.playerPosition;
  player.object().setPosition(player.playerPosition);
  player.characterShadow->setActive(true);
  player.playerState = PlayerState::stay;
  player.SetAnimation("stop", false);
}

void LadyBugController::Die() {
  // `fly` stops at death, so he would stay held in the air.
  if (carrying()) putPlayerDown();
  FlyingSpecies::Die();
}

// A game over can take the player away in mid-lift, and places him itself.
void LadyBugController::onDisable() {
  // `Die` leaves the state as it was, so `carrying` can still be true for a dead ladybug that has
  // already put him down.
  if (!carrying() || enemyController->dead()) return;
  thePlayer().characterShadow->setActive(true);
  enter(State::Back);
}

}  // namespace VYR2
