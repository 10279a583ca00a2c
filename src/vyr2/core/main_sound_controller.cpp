/*
 * Keeps one pending music request and serves it on the next update, which also steps the volume by
 * the fade type posted last. SetMusic only stores the two values, so it can be called without an
 * instance.
 */
#include "vyr2/core/main_sound_controller.h"

#include "common/single_instance.h"
#include "common/system_script.h"
#include "common/volume_fade.h"
#include "platform/audio/audio_source.h"
#include "vyr2/core/sound_table.h"

namespace VYR2 {

void MainSoundController::SetMusic(Music request, MusicFadeType fadeType) {
  SystemManager::fadeType = fadeType;
  no = request;
}

void MainSoundController::SetMusic(int request, MusicFadeType fadeType) {
  SetMusic(static_cast<Music>(request), fadeType);
}

void MainSoundController::start() { keepSingleInstance(*this); }

void MainSoundController::update() {
  // The exchange leaves None behind, so a request is served once.
  serve(std::exchange(no, Music::None));
  // After a fade-out the track runs on in silence until the next request.
  stepVolume(*audioSource, SystemScript::musicVolume, SystemManager::fadeType);
}

void MainSoundController::serve(Music request) {
  switch (request) {
    case Music::None:
      return;
    case Music::Mute:
      getVolume = std::exchange(SystemScript::musicVolume, 0.f);
      return;
    case Music::Restore:
      SystemScript::musicVolume = getVolume;
      return;
    case Music::Pause:
      return audioSource->pause();
    case Music::Stop:
      nowNo = request;
      audioSource->clip.clear();
      return audioSource->stop();
    default:
      // A request for the current track lets it play on without a restart. Stop overwrites nowNo,
      // so the same track can start again after it.
      if (std::exchange(nowNo, request) == request) return;
      audioSource->clip = SoundTable::music(static_cast<int>(request));
      return audioSource->play();
  }
}

}  // namespace VYR2
