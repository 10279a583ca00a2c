#pragma once

#include "platform/scene/object.h"

// On episode 2's main camera, and ordered after its follow step. Shakes that overlap share one origin.
class CameraShake : public Component {
 public:
  void Shake(float duration, float magnitude);
  // Ends all shakes and leaves the camera where it is, for whoever is about to place it.
  void cancel() { shakes_.clear(); }
  // Where the camera would stand without the shake.
  Vec3 restingPosition() const { return shakes_.empty() ? object().localPosition : origin_; }

  void update() override;

 private:
  struct Running {
    float remaining, magnitude;
  };

  std::vector<Running> shakes_;
  Vec3 origin_;
};
