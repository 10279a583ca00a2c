#pragma once

#include "platform/scene/scene.h"
#include "vyr1/world/movement_lock.h"

class Sprite;

namespace VYR1 {

// The hand-over: a body rises from the player and floats to the noppo, and both vanish for good.
class noppo : public Component {
 public:
  // How near it draws the player.
  static constexpr float meetingDistance = 6;

  // The bag holds a body.
  static inline bool haveflag = false;
  // The player has come to the meeting place.
  static inline bool animflag = false;

  Template itaiObj;
  Ref<Object> canvas;
  Ref<Sprite> figure;

  static void drawPlayerIn();
  // One of them has taken a body, in this run.
  static bool anyHasLeft();

  void start() override;
  void update() override;

 private:
  enum class Step { Begin, Rise, Float, Vanish, Finish, Done };

  void checkItai();
  void begin();
  void rise();
  void floatOver();
  void vanish();
  void finish();
  void letGo();

  Step _anim = Step::Begin;
  Ref<Object> _obj;
  bool kirokuhave = false;
};

}  // namespace VYR1
