#pragma once

#include "platform/motion/tween.h"

namespace VYR2 {

// An endless bob for arrows and marks. Distances are in the parent's units.
class SpriteAnimation : public Component {
 public:
  enum class AnimationType { UpDown, CenterRight, CenterLeft };

  float duration = 0.5f;  // of each half
  float moveRange = 0.5f;
  Ease easeType = Ease::InOutSine;
  Loop loopType = Loop::Restart;
  AnimationType animationType = AnimationType::UpDown;

  void start() override;

 private:
  Vec3 swing() const;
};

}  // namespace VYR2
