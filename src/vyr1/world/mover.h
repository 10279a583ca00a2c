#pragma once

#include <optional>

#include "platform/scene/scene.h"
#include "platform/ui/finger_aim.h"
#include "vyr1/world/areas.h"

class Animator;
class Slider;

namespace VYR1 {

class item;

// What the player on foot and the buggy have in common: both head for the touched point, a step a frame.
class Mover : public Component {
 public:
  Vec2 pos;
  Vec2 tappos;
  Facing muki = Facing::Right;
  Ref<Animator> anim;

  // The standing gauge.
  Ref<Object> slider1;
  Ref<Slider> slider2;

  // Set only in the scenes that have the jump, or a slope.
  std::optional<Vec2> jumpPoint, landPoint;
  std::optional<Area::Slope> slope;
  Template footprint;

  // Puts it there, at rest.
  void placeAt(Vec2 place);
  // Ends its walk or drive where it is.
  void halt() { tappos = pos; }
  void face(Facing facing);

 protected:
  // Follows a held pointer. False if the touch was meant for something else, which ends the frame.
  bool followTouch(bool mayOpenTutorial);
  // Steps toward `tappos` and turns that way; false if it is there.
  bool stepTowardTarget(float step);
  // Stops at the wall `other`, if it has reached it.
  bool stopAtWall(const Object& other);
  // `lift` is its height above a standing player.
  void followSlope(float lift);
  // True once it stands where the noppo takes the body.
  bool approachNoppo();
  // Counts a step in the snow; true on every `interval`-th.
  bool footprintDue(int interval);
  void leaveFootprint(Vec2 offset);
  void showStandingGauge();
  void letGoOfTheEdge();
  bool moved() const { return object().x() != pos.x; }

  Ref<Object> _noppoObj;
  std::optional<Zone> _ondo;
  float timeleft = 0;  // until its battery next drains

 private:
  int footcun = 0;
  float pushedPast = 0;  // how far past the finger at the screen's side the target lies
  FingerAim<item> finger_;
};

}  // namespace VYR1
