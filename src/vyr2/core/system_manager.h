#pragma once

#include "common/volume_fade.h"

namespace VYR2 {

using ::MusicFadeType;

// The fades that came with the last music request and the last effect request.
struct SystemManager {
  static inline MusicFadeType fadeType = MusicFadeType::NONE;
  static inline MusicFadeType fadeType_SE = MusicFadeType::NONE;
};

}  // namespace VYR2
