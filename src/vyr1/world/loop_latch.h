#pragma once

#include <cmath>
#include <utility>

#include "platform/motion/animator.h"

namespace VYR1 {

inline bool isPast(const Animator& animator, float point) {
  return std::fmod(animator.normalisedTime(), 1.f) > point;
}

// Lets something happen once in each loop of a clip, as the loop passes a point.
class LoopLatch {
 public:
  bool passes(const Animator& animator, float point) {
    const bool past = isPast(animator, point);
    return !std::exchange(fired, past) && past;
  }

 private:
  bool fired = false;
};

}  // namespace VYR1
