#pragma once

#include <cmath>
#include <utility>

#include "platform/motion/animator.h"

namespace VYR1 {

inline bool isPast(const Animator& animator, float point) {
  return std::fmod(animator.normalisedTime(), 1.f) > point;
}

// Runs `action` once in each loop of a state, as the loop passes `point`.
inline void onceEachLoop(Animator& animator, const char* state, float point, Action action) {
  animator.addBehaviour(state, [=, fired = std::make_shared<bool>()](Animator& playing) {
    const bool past = isPast(playing, point);
    if (!std::exchange(*fired, past) && past) action();
  });
}

}  // namespace VYR1
