#pragma once

#include "platform/scene/object.h"
#include "vyr1/world/areas.h"

namespace VYR1 {

// An end of the scene that leads to another area.
class moveNext : public Component, public Destination {
 public:
  // The arrow that points right, or the one that points left.
  Ref<Object> R, L;

  void moveScene();
  // Leaves if the player is near.
  void tap();

  void start() override;
  void update() override;
  void onContactStay(Object& other) override;

 private:
  enum class Flag { Idle = 0, Leaving = 1, Collecting = 2 };

  Flag moveflag = Flag::Idle;
  // No contact would start the change again, so a pick-up may not stop it.
  bool begunByTap = false;
};

// Bobs its object along one axis.
class BobbingArrow : public Component {
 public:
  void start() override { initPos = object().position().xy(); }

 protected:
  float bob(float value, float centre);

  Vec2 initPos;

 private:
  bool rising = false;
};

// The arrow of a side road, tagged "road".
class markArrow : public BobbingArrow, public Destination {
 public:
  // The stretch of the path from which the road can be taken.
  Ref<Object> roadObj;

  bool checkRange(const Object& charobj) const;
  void take() const;

  void update() override;
};

// The arrow of an area edge, tagged "road2".
class markArrowLR : public BobbingArrow {
 public:
  Facing nextMuki = Facing::Right;
  float nearPoint = 0;
  Ref<moveNext> next;

  void P();

  void update() override;

 private:
  float sway = 0;  // from its place
};

}  // namespace VYR1
