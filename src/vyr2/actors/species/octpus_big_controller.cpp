// How the big octopus hunts while she is out.
#include "vyr2/actors/species/octpus_big_controller.h"

#include "platform/ui/slider.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {
namespace {

// Above the player, and above her shadow.
constexpr float attackHeight = 1.5f, restHeight = 5, goneHeight = 12;
// Shares of her speed.
constexpr float risePace = 0.25f, divePace = 0.5f, restingPace = 0.5f;
// A player farther off than 8 for two seconds running makes her break off the swoop.
constexpr float outrunDistance = 8, outrunSeconds = 2;
constexpr int blowsPerSeizure = 3;
constexpr float firstBlowSeconds = 0.5f, blowSeconds = 1, restSeconds = 10;
constexpr const char* blowCall = "Attack";
constexpr const char* restCall = "Wait";

}  // namespace

void OctpusBigController::step() {
  // This comes before the early return, so her shadow keeps its height whatever she is doing.
  enemyController->shadowRenderere->setY(shadowY);
  if (!inMain() || !GameManager::octpusBig_EmergenceFlag || enemyController->dead()) return;
  enemyController->showWarning(state != State::Return && enemyController->alerted());
  // Leaving is checked first, so it goes on whether or not she is alerted.
  if (state == State::Return) {
    leave();
  } else if (enemyController->alerted()) {
    hunt();
  }
  followPlayer();
}

void OctpusBigController::leave() {
  const float speed = risePace * enemyController->moveSpeed;
  areaChangeTime = 0;
  animator().setBool("attack", false);
  // She goes as far sideways as she rises: at a speed of 0.4, that is 0.1 each way a step.
  object().translate({enemyController->facing() * speed, 0});
  if (!riseTo(shadowY + goneHeight, speed)) return;
  state = State::Wait;
  endVisit();
}

void OctpusBigController::hunt() {
  const float speed = enemyController->moveSpeed;
  if (state == State::SetPosition) return AreaChange();
  if (state == State::Back && riseTo(thePlayer().object().y() + restHeight, risePace * speed)) rest();
  if (state == State::Normal && !playerIsHeld()) swoop();
  // `swoop` may just have seized him or turned to leave, and then she must not drift after him as
  // well.
  if (state != State::Normal && state != State::Back && state != State::Wait) return;
  animator().setBool("attack", false);
  approach(state == State::Normal ? speed : restingPace * speed);
}

void OctpusBigController::rest() {
  state = State::Wait;
  // A change of area can cut a rest short and leave its wake call pending, which could then end
  // the next rest too early.
  cancelCalls(restCall);
  const auto wake = [this] {
    if (state == State::Wait) state = State::Normal;
  };
  after(restSeconds, wake, restCall);
}

void OctpusBigController::swoop() {
  const float height = object().y() - thePlayer().object().y();
  const float distance = std::abs(enemyController->distanceX);
  // She glides along the line to the player, unless that is steeper than she can dive.
  const float slope = std::abs(height) < divePace * distance ? std::abs(height) / distance : divePace;
  if (!sinkTo(thePlayer().object().y() + attackHeight, slope * enemyController->moveSpeed)) return;
  if (enemyController->attacking() && enemyController->playerInReach()) return seize();
  // Coming back within the distance starts the count again.
  movingTime = distance > outrunDistance ? movingTime + Time::delta : 0;
  if (movingTime < outrunSeconds) return;
  movingTime = 0;
  retreat();
}

void OctpusBigController::seize() {
  movingTime = 0;
  state = State::Attack;
  object().setX(thePlayer().object().x());
  animator().setBool("attack", true);
  // The blows fall 0.5, 1.5 and 2.5 seconds after the seizure. They share one call name, so a
  // pending call tells `Die` that she still holds him.
  after(
      firstBlowSeconds, [this] { Attack(); }, blowCall);
  if (GameManager::playerIsRiding()) GameManager::targetBuggy->SetAnimation("run", false);
  thePlayer().playerState = PlayerState::canNotMove_damaged;
}

void OctpusBigController::Attack() {
  strike();
  if (++attackCount < blowsPerSeizure)
    return after(
        blowSeconds, [this] { Attack(); }, blowCall);
  retreat();
  releasePlayer();
}

// Whatever he was doing has been cut short, so only his seat in the buggy is given back.
void OctpusBigController::releasePlayer() {
  attackCount = 0;
  animator().setBool("attack", false);
  // `seize` has overwritten his state, so the active driving figure is what shows that he was
  // riding.
  if (GameManager::targetBuggy->playerDrivingObj->activeSelf()) {
    thePlayer().playerState = PlayerState::buggyRide;
  } else if (playerIs(PlayerState::canNotMove_damaged)) {
    thePlayer().playerState = PlayerState::stay;
  }
}

void OctpusBigController::Die() {
  // This has to be asked before `cancelCalls` removes the evidence. The end of the visit is
  // scheduled after it, or it would be cancelled as well.
  if (callPending(blowCall)) releasePlayer();
  cancelCalls();
  enemyController->lifeSlider->object().setActive(false);
  after(deathSeconds, [this] { endVisit(); });
  DeviceController::GoalClear(ClearConditionList::KillOctopusBig, true);
  EventFlag::Write(EventFlagList::KILL_BIG_OCTOPUS, true);
}

}  // namespace VYR2
