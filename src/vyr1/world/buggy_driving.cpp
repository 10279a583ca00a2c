/*
 * Runs the buggy each frame: driving, standing, the battery and the engine sound. While Driven,
 * drive() moves it and chooses between roll() and standStill(); in the other modes the engine is
 * stopped and the buggy may head for noppo. The drain, gauge, button side and sound fade come
 * after that, in either case. Standing still long enough brings up the button for getting off.
 */
#include "common/system_script.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/ui/slider.h"
#include "vyr1/items/action_button.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

constexpr float driveStep = 0.2f;
constexpr int framesBeforeGetOff = 60;
constexpr int stepsPerTrack = 2;
constexpr Vec2 wheelTracks[] = {{1, -1.4f}, {-1.4f, -1.4f}};
// One hundredth every three seconds, so a full battery lasts about 300 seconds of driving.
constexpr float drainPeriod = 3, drainShare = 0.01f;
constexpr float engineFadeStep = 0.05f;

}  // namespace

void buggy::update() {
  if (mode == BuggyMode::Driven) {
    // Skips the drain, the gauge and the sound fade for this frame as well.
    if (!drive()) return;
  } else {
    forgetStandstill();  // getting out would break the lock of a message
    stopEngine();
    setMotion(false, mode == BuggyMode::Locked);
    if (mode == BuggyMode::ToNoppo) driveToNoppo();
  }
  if (playerRides() && !buggyHeld() && Scene::name() != baseScene) drainBattery();
  batterySlider->setValue(buggybattery);
  chooseButtonSide();
  fadeEngine();
}

// False if the touch ended the frame.
bool buggy::drive() {
  showStandingGauge();
  anim->setBool("idling", true);
  hideButtons();
  // Holding an action button must not count toward getting off.
  if (Input::held() && btnScript::isPressing) forgetStandstill();
  if (!followTouch(true)) return false;
  stepTowardTarget(driveStep);
  // Works on `pos`, which reaches the object only at setPosition() below, so a step past the edge
  // is never shown.
  if (jumpPoint && landPoint) stopAtCliff();
  moved() ? roll() : standStill();
  followSlope(lift);
  object().setPosition(pos);
  // The hidden player keeps the buggy's facing, ready for getting off.
  chara->muki = muki;
  return true;
}

void buggy::roll() {
  forgetStandstill();
  anim->setBool("run", true);
  driveParticle->setActive(true);
  _audioEndFlag = false;
  engineLevel = 1;
  if (!_audioSource->isPlaying()) _audioSource->play();
  if (!footprintDue(stepsPerTrack)) return;
  for (const Vec2 wheel : wheelTracks) leaveFootprint(wheel);
}

void buggy::standStill() {
  // Starts over whenever getting off is not allowed or an action button is pressed.
  p = getoffflag && !btnScript::isPressing ? p + 1 : 0;
  anim->setBool("run", false);
  stopEngine();
  // Equality makes this fire once per standstill, while `p` counts on.
  if (p == framesBeforeGetOff) showGetOff(true);
}

void buggy::forgetStandstill() {
  p = 0;
  showGetOff(false);
}

void buggy::stopAtCliff() {
  const bool onTop = pos.y >= jumpPoint->y;
  // With the jump at (10, 5) and the landing at (14, 0), a buggy on top is held at x 10 or less
  // and one below at 14 or more.
  const float allowed = onTop ? std::min(pos.x, jumpPoint->x) : std::max(pos.x, landPoint->x);
  // The target moves along with the position, or the next step would push against the edge again.
  if (allowed != pos.x) pos.x = tappos.x = allowed;
}

void buggy::driveToNoppo() {
  const bool there = approachNoppo();
  setMotion(!there, there);
}

void buggy::setMotion(bool run, bool idling) {
  anim->setBool("run", run);
  anim->setBool("idling", idling);
}

void buggy::drainBattery() {
  timeleft -= Time::delta;
  if (timeleft > 0) return;
  timeleft = drainPeriod;
  buggybattery = std::max(buggybattery - drainShare, 0.f);
  // If getting off is not allowed at that moment, the charge stays 0 and the test returns after
  // the next period.
  if (buggybattery == 0 && getoffflag) getoffbtn();
}

void buggy::stopEngine() {
  driveParticle->setActive(false);
  // Only marks the sound as ending; fadeEngine() lowers it and stops it.
  _audioEndFlag = true;
}

void buggy::fadeEngine() {
  if (!_audioSource->isPlaying()) return;
  // From full level this takes about 20 frames. roll() sets the level back to 1, which cancels a
  // fade.
  if (_audioEndFlag) engineLevel -= engineFadeStep;
  _audioSource->setVolume(engineLevel * SystemScript::seVolume / SystemScript::maxVolume);
  if (engineLevel <= 0) _audioSource->stop();
}

}  // namespace VYR1
