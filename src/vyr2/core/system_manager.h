#pragma once

#include "platform/io/enum_names.h"

namespace VYR2 {

NAMED_ENUM(MusicFadeType, NONE, IN, OUT);

// The fades that came with the last music request and the last effect request.
struct SystemManager {
  static inline MusicFadeType fadeType = MusicFadeType::NONE;
  static inline MusicFadeType fadeType_SE = MusicFadeType::NONE;
};

}  // namespace VYR2
