/*
 * Moves the player on foot: the free walk, the jump from a cliff, getting off the buggy and the
 * approach to the noppo. playFreely works on pos and hands it to the object at the end, after walk
 * and meetCliff have set x and followSlope has run. meetCliff begins a jump, fly advances it in
 * each update, and land returns him to Free.
 */
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

constexpr float walkStep = 0.1f;
constexpr int stepsPerFootprint = 8;
constexpr Vec2 footprintOffset{0, -0.8f};

constexpr float jumpStateSeconds = 0.2f;
constexpr float jumpAdvance = 0.07f, jumpRise = 0.02f, jumpFall = 0.2f;
constexpr float cameraAboveJumper = 2.5f;

}  // namespace

bool move::playFreely() {
  showStandingGauge();
  pickTarget();
  // pickTarget must come first: without an enemy it clears the attack flags that attacking reads
  // here.
  if (!followTouch(!attacking())) return false;
  walk();
  if (nearObj) attackTarget();
  if (jumpPoint && landPoint) meetCliff();
  followSlope(0);
  object().setPosition(pos);
  return true;
}

void move::walk() {
  if (stepTowardTarget(walkStep)) stopAttacking();
  anim->setBool("move", moved());
  if (moved() && footprintDue(stepsPerFootprint)) leaveFootprint(footprintOffset);
}

void move::meetCliff() {
  const bool onTop = pos.y > landPoint->y;
  if (onTop && pos.x >= jumpPoint->x) {
    pos.x = jumpPoint->x;
    movemode = MoveMode::Jumping;
    anim->setBool("move", false);
    anim->setBool("jump", true);
  } else if (!onTop && pos.x <= landPoint->x) {
    pos.x = landPoint->x;
    tappos = pos;
  }
}

void move::fly() {
  // The jump state is recognised by its length, so he does not advance until the animator reports
  // exactly 0.2.
  if (anim->length() != jumpStateSeconds) return;
  shadow->color.a = 0;
  pos.x = std::min(pos.x + jumpAdvance, landPoint->x);
  // With the jump point at x 4 and the landing at x 6, he rises 0.02 a step below x 5 and then
  // falls 0.2 a step. Once x is held at 6, he drops straight down.
  pos.y += pos.x < mix(jumpPoint->x, landPoint->x, 0.5f) ? jumpRise : -jumpFall;
  if (pos.y <= landPoint->y) land();
  object().setPosition(pos);
  Camera::main()->object().setY(pos.y + cameraAboveJumper);
}

void move::land() {
  placeAt({pos.x, landPoint->y});
  movemode = MoveMode::Free;
  anim->setBool("jump", false);
  anim->setTrigger("land");
  setVisible(true);
}

void move::finishGettingOff() {
  movemode = MoveMode::Free;
  face(muki);
  placeAt({object().x(), buggyObj->object().y() - buggy::lift});
}

void move::walkToNoppo() {
  stopAttacking();
  anim->setBool("move", !approachNoppo());
}

}  // namespace VYR1
