#pragma once

#include "vyr2/core/system_manager.h"

class AudioSource;

namespace VYR2 {

// Moves a source's volume one frame along `fade`, towards `setting` (0 to 10) or towards silence. A
// fade-in that has arrived becomes `NONE`; the end of a fade-out is left to the caller.
void stepVolume(AudioSource& source, float setting, MusicFadeType& fade);

}  // namespace VYR2
