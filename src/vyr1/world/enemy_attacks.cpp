/*
 * Turns animation progress into blows on the player. attachTo() ties a table of states to an
 * animator, and a row's function runs once per loop as the clip passes its point. It either lands
 * a Blow at once or, for the jellies, makes a ball. The ball has a state of its own that releases
 * it, and it lands its Blow on contact.
 */
#include "vyr1/world/enemy_attacks.h"

#include "common/sound_players.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/clip_timing.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

// What a hit does to the player.
struct Blow {
  int damage;
  setSE::Request sound;
  float shake, shakeSeconds;

  void land() const {
    setSE::SE(sound);
    HP::DM(damage);
    cameramove::shake(shake, shakeSeconds);
    move::instance->setDamageAnimation();
  }
};

struct Strike {
  const char* state;
  float point;
  void (*act)(Object& owner);
};

void howl(Object& woo) {
  Blow{5, setSE::Hurt, 0.1f, 0.1f}.land();
  woo.get<enemyeffect>()->effect(enemyeffect::Kind::Below);
}
void spit(Object& jelly) { jelly.get<enemyeffect>()->effect(enemyeffect::Kind::Ball); }
void release(Object& ball) { ball.get<enemyAttackBall>()->setMove(); }

constexpr Strike strikes[] = {
    {"uneuneattack", 0.7f,
     [](Object&) {
       Blow{2, setSE::Hurt, 0.05f, 0.1f}.land();
     }},
    {"wooattack", 0.85f, howl},
    {"eyeattack", 0.7f,
     [](Object&) {
       Blow{10, setSE::Hurt, 0.1f, 0.1f}.land();
     }},
    {"hotmattack", 0.75f, spit},
    {"hotmattackBall", 0.5f, release},
    {"coldmattack", 0.75f, spit},
    {"coldmattackBall", 0.5f, release},
    {"ibmattack", 0.7f,
     [](Object&) {
       Blow{20, setSE::Blow, 0.3f, 0.3f}.land();
     }},
};

constexpr float footfallPoint = 0.5f;
constexpr float effectSeconds = 1, ballSeconds = 1;
constexpr int ballDamage = 10;
// From the creature, which faces left.
constexpr Vec2 belowOffset{0, -1}, aheadOffset{-1.2f, -0.5f}, mouthOffset{-1.02f, -0.64f};

}  // namespace

void enemyattack::attachTo(Animator& animator, Object& owner) {
  for (const Strike& strike : strikes) {
    // The row is copied but the owner is held by reference, so the owner must outlive the
    // behaviours added here.
    onceEachLoop(animator, strike.state, strike.point, [strike, &owner] { strike.act(owner); });
  }
  animator.addBehaviour("ibmmove", [](Animator& playing) {
    if (isPast(playing, footfallPoint)) setSE::SE(setSE::Footfall);
  });
}

bool enemyeffect::alive() const { return object().get<enemyAI>()->enemyHP > 0; }

void enemyeffect::effect(Kind e) {
  // A creature killed in mid-attack makes no more effects or balls, even if its clip still passes
  // the point.
  if (!alive()) return;
  const auto placed = [&](Vec2 offset) { return object().toWorld()(offset); };
  if (e == Kind::Ball) {
    attackObj.instantiate(placed(mouthOffset));
  } else {
    ef1.instantiate(placed(e == Kind::Below ? belowOffset : aheadOffset), &object())
        .destroyAfter(effectSeconds);
  }
}

void enemyeffect::update() {
  if (alive()) return;
  if (const Ref<Object> howling = object().findChild("wooAttackParticle(Clone)")) howling->destroy();
}

void enemyAttackBall::start() {
  // Taken once, so the ball flies at where the player stood and does not follow him.
  pos = (move::instance->object().position() - object().position()).xy();
  object().destroyAfter(ballSeconds);
}

void enemyAttackBall::update() {
  // At speed 10 it covers a tenth of the way each frame: a player 5 to the left gives steps of
  // -0.5, and the ball is at that spot after ten.
  if (moveflag) object().translate(pos / 100 * speed);
}

void enemyAttackBall::onContactStay(Object& other) {
  // Contact can be reported again before the ball is gone, and a doomed ball must not hurt twice.
  if (other.name != "character" || object().doomed()) return;
  effect.instantiate(object().position()).destroyAfter(effectSeconds);
  Blow{ballDamage, kind == Kind::Ember ? setSE::Ember : setSE::IceBall, 0.1f, 0.1f}.land();
  object().destroy();
}

}  // namespace VYR1
