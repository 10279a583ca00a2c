#pragma once

#include "platform/io/enum_names.h"

class AudioSource;

NAMED_ENUM(MusicFadeType, NONE, IN, OUT);

// Moves a source's volume one frame along `fade`, towards `setting` (0 to 10) or towards silence. A
// fade-in that has arrived becomes `NONE`; the end of a fade-out is left to the caller.
void stepVolume(AudioSource& source, float setting, MusicFadeType& fade);
