#pragma once

#include "platform/scene/object.h"
#include "vyr1/world/areas.h"

namespace VYR1 {

// Follows the player in x, with a back layer that drifts along and a front layer that drifts against it.
class cameramove : public Component {
 public:
  static constexpr float layerDrift = 0.4f;
  static inline Ref<cameramove> instance;

  Ref<Object> front, back;
  Ref<Object> hotParticle, snowParticle, snowstormParticle;

  static void shake(float amplitude, float seconds);

  // Writes the places of camera and layers to the store; the caller saves.
  void storePlaces() const;
  void EndAppilication();
  // It follows the player no farther that way.
  bool standsAtEnd(Facing side) const;

  void awake() override { instance = this; }
  void start() override;
  void update() override;
  void onQuit() override { EndAppilication(); }

 private:
  void setDisplay();
  void setBackground(Background mode);
  void shift(float by);
  void joltWithin(float reach);

  float startX = 0, endX = 0;
  Vec2 jolt;
};

// Raises a story the first time that the main camera sees its object, chosen by the object's name.
class IsRendered : public Component {
 public:
  Vec2 size;

  void update() override;

 private:
  bool _isRendered = false;
};

}  // namespace VYR1
