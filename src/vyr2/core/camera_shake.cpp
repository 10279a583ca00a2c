/*
 * Jolts the camera at random around one resting place, by the strongest running shake and not by
 * their sum.
 */
#include "vyr2/core/camera_shake.h"

#include "platform/core/clock.h"
#include "platform/core/random.h"

void CameraShake::Shake(float duration, float magnitude) {
  origin_ = restingPosition();
  shakes_.push_back({duration, magnitude});
}

void CameraShake::update() {
  if (shakes_.empty()) return;
  std::erase_if(shakes_, [](const Running& shake) { return shake.remaining <= 0; });
  // Stays 0 when the last shake has just been erased, which puts the camera back exactly on its
  // origin.
  float magnitude = 0;
  for (Running& shake : shakes_) {
    magnitude = std::max(magnitude, shake.magnitude);
    shake.remaining -= Time::delta;
  }
  const Vec3 jolt{Random::range(-1.f, 1.f), Random::range(-1.f, 1.f)};
  object().localPosition = origin_ + jolt * magnitude;
}
