/*
 * Builds one tween of two moves, out by swing() and back to the position held when start runs.
 */
#include "vyr2/actors/sprite_animation.h"

namespace VYR2 {

void SpriteAnimation::start() {
  const Vec3 firstPosition = object().localPosition;
  Tween bob(object());
  bob.moveLocal(object(), firstPosition + swing(), duration).ease(easeType);
  bob.moveLocal(object(), firstPosition, duration).ease(easeType).loop(loopType);
}

Vec3 SpriteAnimation::swing() const {
  constexpr float sideways = 0.2f;
  // Only this type uses moveRange: 0.5 gives an offset of (0, -0.5).
  if (animationType == AnimationType::UpDown) return {0, -moveRange};
  return {animationType == AnimationType::CenterRight ? sideways : -sideways, 0};
}

}  // namespace VYR2
