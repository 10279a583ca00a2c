#pragma once

#include "platform/motion/animator.h"

// A prompt is a button that a controller slides in and out by the bools "inflag" and "outflag".
namespace VYR2 {

// `variant` is appended to both names.
inline void showPrompt(Animator& prompt, bool shown, const std::string& variant = {}) {
  if (prompt.getBool("inflag" + variant) == shown) return;
  prompt.setBool("inflag" + variant, shown);
  prompt.setBool("outflag" + variant, !shown);
}

}  // namespace VYR2
