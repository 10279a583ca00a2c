#pragma once

#include <string>

namespace VYR2 {

// What the developer panel shares with the game, with or without the panel. Neither is saved.
struct VYR2Debug {
  // While false, neither the suit's battery nor the buggy's drains.
  static inline bool batteryUseMode = true;
  // The memo of the branch that a script took last.
  static inline std::string eventMemo;
};

}  // namespace VYR2
