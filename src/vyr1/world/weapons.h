#pragma once

#include "platform/scene/scene.h"

class Animator;

namespace VYR1 {

// The player's three weapons.
class attack : public Component {
 public:
  Template bullet1, knife, bullet3;
  Ref<Object> empty;       // the notice that the battery or the stones have run out
  Ref<Object> pos1, pos3;  // where shots and stones start

  void attack1();
  void attack2();
  void attack3();

  void start() override;

 private:
  void showEmpty();
  void rug();
};

// Fires a weapon once in each loop of its attack state.
struct animattack {
  static void attachTo(Animator& animator, Ref<attack> weapons);
};

// A shot or a stone. It only flies; the creature that it touches takes the damage.
class bullet : public Component {
 public:
  static constexpr const char* shotName = "bullet1(Clone)";
  static constexpr const char* stoneName = "bullet3(Clone)";

  float speed = 1;  // hundredths of the way to the target, each frame

  void start() override;
  void update() override;

 private:
  void del() { object().destroy(); }

  Vec2 pos;  // from the launch to the target
};

}  // namespace VYR1
