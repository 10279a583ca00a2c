#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// On the first child of a barrier, a trigger tagged "stoppoint". The actors that touch it hold themselves.
class StopPoint : public Component {
 public:
  // The side that is out of bounds.
  enum class StopType { right, left };
  // Whom it stops; `None` is everyone. Creatures obey every barrier.
  enum class StopObjectType { None, Player, Buggy, Enemy };

  static constexpr const char* tag = "stoppoint";

  StopType stopType = StopType::right;
  StopObjectType stopObjectType = StopObjectType::None;

  // Empty unless `touched` is a barrier.
  static Ref<StopPoint> of(const Object& touched) {
    return touched.tag == tag ? touched.child(0).get<StopPoint>() : nullptr;
  }

  float x() const { return object().x(); }
  bool appliesTo(StopObjectType actor) const {
    return stopObjectType == StopObjectType::None || stopObjectType == actor;
  }
  bool stops(float actorX) const { return stopType == StopType::right ? x() <= actorX : x() >= actorX; }
};

}  // namespace VYR2
