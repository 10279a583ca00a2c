#pragma once

#include <string>

#include "platform/motion/animator.h"

namespace VYR1 {

// Raises or sinks buttons that stand in the field. `side` ends the names of their animator's pair of flags.
inline void setShown(Animator& buttons, const std::string& side, bool shown) {
  buttons.setBool("inflag" + side, shown);
  buttons.setBool("outflag" + side, !shown);
}

}  // namespace VYR1
