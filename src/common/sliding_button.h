#pragma once

#include "platform/motion/animator.h"

// Buttons that a clip brings in and takes away. For each side ("", "L", "R"...) on which they can appear,
// their animator has the bools "inflag" and "outflag" with the side as a suffix.

inline bool isIn(const Animator& buttons, const std::string& side = "") {
  return buttons.getBool("inflag" + side);
}

inline void slideIn(Animator& buttons, const std::string& side = "") {
  buttons.setBool("inflag" + side, true);
  buttons.setBool("outflag" + side, false);
}

inline void slideOut(Animator& buttons, const std::string& side = "") {
  if (!isIn(buttons, side)) return;
  buttons.setBool("inflag" + side, false);
  buttons.setBool("outflag" + side, true);
}
