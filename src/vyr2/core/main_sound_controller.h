#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/system_manager.h"

class AudioSource;

namespace VYR2 {

// The music numbers that code asks for; areas and scripts may name any of content/vyr2/sound.yaml.
enum class Music {
  None = -1,  // with `OUT`, fades the current track out
  Ship = 3,
  BigOctopus = 15,
  Mute = 91,
  Restore = 92,
  Pause = 93,
  Stop = 99,
};

// Plays the music. Callers post a request, and the last of a frame wins. One is kept across loads.
class MainSoundController : public Component {
 public:
  static inline Ref<MainSoundController> instance;
  // The pending request.
  static inline Music no = Music::None;

  static void SetMusic(Music request, MusicFadeType fadeType = MusicFadeType::NONE);
  static void SetMusic(int request, MusicFadeType fadeType = MusicFadeType::NONE);

  Ref<AudioSource> audioSource;
  // The track that was started last, or `Stop`.
  Music nowNo = Music::None;

  void start() override;
  void update() override;

 private:
  void serve(Music request);

  float getVolume = 0;
};

}  // namespace VYR2
