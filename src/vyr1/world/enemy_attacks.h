#pragma once

#include "platform/scene/scene.h"

class Animator;

namespace VYR1 {

// Makes a creature's attack states strike, each at a fixed point of its loop.
struct enemyattack {
  // `owner` is the creature, or the ball, that the animator belongs to.
  static void attachTo(Animator& animator, Object& owner);
};

// Makes the effects and balls of a creature's attacks.
class enemyeffect : public Component {
 public:
  enum class Kind { Below = 0, Ahead = 1, Ball = 2 };

  Template ef1, attackObj;

  void effect(Kind e);

  void update() override;

 private:
  bool alive() const;
};

// What the jellies spit.
class enemyAttackBall : public Component {
 public:
  enum class Kind { Ember = 0, Ice = 1 };

  Template effect;
  float speed = 10;  // hundredths of the way to the player, each frame
  Kind kind = Kind::Ember;

  void setMove() { moveflag = true; }

  void start() override;
  void update() override;
  void onContactStay(Object& other) override;

 private:
  Vec2 pos;  // from the launch to the player
  bool moveflag = false;
};

}  // namespace VYR1
