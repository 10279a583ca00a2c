/*
 * Each frame a creature measures the signed distance to the player, chooses a mode from it and
 * runs that mode's one action. The mode carries over between frames, so a chase goes on until a
 * rule in chooseMode() ends it. Damage reaches this code through enemyHP and mode, which are
 * changed between updates.
 */
#include "vyr1/world/enemy.h"

#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "platform/ui/slider.h"
#include "vyr1/world/noppo.h"
#include "vyr1/world/player.h"
#include "vyr1/world/vitals.h"

// What a creature does while it lives. Hits, death and drops are in enemy_death.cpp.
namespace VYR1 {
namespace {

constexpr float calmDownDelay = 0.15f;
constexpr float wanderPace = 0.5f;
constexpr int framesPerWhim = 200;

}  // namespace

void enemyAI::start() {
  slider->maxValue = static_cast<float>(enemyHP);
  face(muki);
}

void enemyAI::update() {
  X = move::instance->object().x() - object().x();
  slider->setValue(static_cast<float>(enemyHP));
  chooseMode();
  switch (mode) {
    case Mode::Standby:
      return standBy();
    case Mode::Alert:
      return chase();
    case Mode::Attack:
      return strike();
    case Mode::Dead:
      return fadeAway();
  }
}

// Later rules overrule earlier ones, so their order is the priority. With lose at 10, a player 12
// away puts a living creature on standby whatever it did before.
void enemyAI::chooseMode() {
  const bool playerBusy = playerHeld() || move::movemode == MoveMode::ToNoppo;
  if (!playerBusy) notice();
  if (std::abs(X) > lose) mode = Mode::Standby;
  if (playerBusy && mode != Mode::Standby) {
    if (isNoppo()) mode = Mode::Standby;
    after(calmDownDelay, [this] { rug(); });
  }
  if (isWooKin() && SystemScript::woobloodflag && !_attackflag) mode = Mode::Standby;
  // Tested last, so that a rug() delayed from an earlier frame cannot keep a dead creature from
  // fading.
  if (enemyHP < 1) mode = Mode::Dead;
}

void enemyAI::notice() {
  // The product is negative when the player is behind: facing left with X = 4 gives -4, and
  // nothing is noticed. A noppo notices both ways.
  if (!isNoppo() && X * sign(muki) < 0) return;
  if (std::abs(X) < discover) mode = Mode::Alert;
  if (std::abs(X) < attackrange) mode = Mode::Attack;
}

void enemyAI::chase() {
  setMotion(true, false);
  warning->setActive(true);
  face(facingToward(X));
  object().translate({sign(muki) * speed, 0});
}

void enemyAI::standBy() {
  setMotion(false, false);
  warning->setActive(false);
  if (!isNoppo() && !playerHeld()) wander();
}

void enemyAI::wander() {
  // The upper bound is left out, so the draws 0, 1 and 2 match Stand, Right and Left.
  if (taikimode == Wander::Undecided) taikimode = static_cast<Wander>(Random::range(0, 3));
  if (taikimode != Wander::Stand) {
    face(taikimode == Wander::Left ? Facing::Left : Facing::Right);
    object().translate({sign(muki) * speed * wanderPace, 0});
    anim->setBool("move", true);
  }
  if (Random::range(0, framesPerWhim) == 0) taikimode = Wander::Undecided;
}

void enemyAI::strike() {
  warning->setActive(true);
  face(facingToward(X));
  if (!isNoppo()) return setMotion(true, true);
  noppo::haveflag ? noppo::drawPlayerIn() : drainLife();
}

void enemyAI::drainLife() {
  if (std::exchange(setSE::noppoflag, false)) setSE::SE(setSE::Noppo);
  HP::DM(hitpoint);
  move::instance->noppoEf->setActive(true);
}

// A noppo has no motions; its drain shows on the player instead.
void enemyAI::setMotion(bool moving, bool attacking) {
  if (isNoppo()) return move::instance->noppoEf->setActive(false);
  anim->setBool("move", moving);
  anim->setBool("attack", attacking);
}

// Creatures are drawn facing left.
void enemyAI::face(Facing facing) {
  muki = facing;
  object().turned = facing == Facing::Right;
}

}  // namespace VYR1
