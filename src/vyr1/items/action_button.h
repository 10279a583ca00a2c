#pragma once

#include "platform/scene/object.h"

class Animator;

namespace VYR1 {

class Mover;
class koumyaku;

// The button that rises over a vein or a body while the player stands beside it.
class btnScript : public Component {
 public:
  // An action button is held, so taps do not walk.
  static inline bool isPressing = false;
  // The dig button is held.
  static inline bool isPickel = false;

  // The vein that it digs; none for a body's button.
  Ref<koumyaku> vein;
  Ref<Animator> ani;

  void getItaiBtnDown();
  void getItaiBtnUp();
  // Once a step while the button is held.
  void pickelBtnDown();
  void pickelBtnUp();
  void thisDisable();

  void onContactEnter(Object& other) override;
  void onContactExit(Object& other) override;
  void onDisable() override;
  void update() override;

 private:
  enum class Held { Nothing = 0, Collect = 1, Dig = 2 };

  void count(Mover& digger);
  bool nearestBeside() const;
  void show();
  void hide();

  // The player is within its reach. Only the nearest such button is offered, so that two never show at once.
  bool beside = false, offered = false;

  Held _pressbtnmode = Held::Nothing;
  int _pickelP = 0;
};

}  // namespace VYR1
