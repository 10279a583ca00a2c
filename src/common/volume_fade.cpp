#include "common/volume_fade.h"

#include "common/system_script.h"
#include "platform/audio/audio_source.h"

void stepVolume(AudioSource& source, float setting, MusicFadeType& fade) {
  constexpr float fadeFrames = 30;
  const float full = setting / SystemScript::maxVolume;
  const float step = full / fadeFrames;
  if (fade == MusicFadeType::IN && source.volume() + step >= full) fade = MusicFadeType::NONE;
  switch (fade) {
    case MusicFadeType::NONE:
      return source.setVolume(full);
    case MusicFadeType::IN:
      return source.setVolume(source.volume() + step);
    // The last step takes the rounding errors with it, and a setting turned down is heard at once.
    case MusicFadeType::OUT: {
      const float next = std::min(source.volume(), full) - step;
      return source.setVolume(next < step / 2 ? 0 : next);
    }
  }
}
