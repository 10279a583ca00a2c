/*
 * Turns posted sound requests into playback, starting at most one effect a frame. The static
 * setters only record a request; `update` takes and clears it, then brings the volumes up to date.
 * Typing has its own request and audio source, so it does not displace another effect.
 */
#include "vyr2/core/se_controller.h"

#include "common/single_instance.h"
#include "common/system_script.h"
#include "common/volume_fade.h"
#include "platform/audio/audio_source.h"
#include "vyr2/core/sound_table.h"

namespace VYR2 {

namespace {

std::string clipOf(Sound sound) { return SoundTable::effect(static_cast<int>(sound)); }

}  // namespace

// Each call also replaces the fade in progress, by default with `NONE`.
void SEController::SetSE(Sound NO, MusicFadeType fadeType) {
  SystemManager::fadeType_SE = fadeType;
  (NO == Sound::Typing ? subno : no) = NO;
}

void SEController::SetSE(int NO, MusicFadeType fadeType) { SetSE(static_cast<Sound>(NO), fadeType); }

void SEController::EnemySE(int No) {
  no = Sound::Enemy;
  enemyNo = No;
}

void SEController::OpeningSE(int No) {
  no = Sound::Opening;
  openingNo = No;
}

void SEController::start() { keepSingleInstance(*this); }

void SEController::update() {
  // The request is cleared as it is taken, so it is served once. A pending typing sound waits for
  // a frame without a main request.
  if (no != Sound::None) {
    serve(std::exchange(no, Sound::None));
  } else if (subno != Sound::None) {
    subAudioSource->playOneShot(clipOf(std::exchange(subno, Sound::None)));
  }
  followVolume();
}

void SEController::serve(Sound request) {
  switch (request) {
    case Sound::Pickaxe:
      return audioSource->playOneShot(SoundTable::pickaxeStroke());
    case Sound::Footstep:
      if (!audioSource->isPlaying()) audioSource->playOneShot(clipOf(request));
      return;
    case Sound::Enemy:
      return audioSource->playOneShot(SoundTable::enemy(enemyNo));
    case Sound::Mute:
      // Mute and restore have to come in pairs: a second mute would store 0 as the level to return
      // to.
      getVolume = std::exchange(SystemScript::seVolume, 0.f);
      return;
    case Sound::Restore:
      SystemScript::seVolume = getVolume;
      return;
    case Sound::Opening:
      audioSource->stop();
      return audioSource->playOneShot(SoundTable::opening(openingNo));
    case Sound::Stop:
      return audioSource->stop();
    default:
      return audioSource->playOneShot(clipOf(request));
  }
}

void SEController::followVolume() {
  stepVolume(*audioSource, SystemScript::seVolume, SystemManager::fadeType_SE);
  if (SystemManager::fadeType_SE == MusicFadeType::OUT && audioSource->volume() <= 0) {
    SystemManager::fadeType_SE = MusicFadeType::NONE;
    audioSource->stop();
  }
  // The typing source takes no fade; it gets a share of the maximum, so 5 of 10 would give 0.5.
  subAudioSource->setVolume(SystemScript::seVolume / SystemScript::maxVolume);
}

}  // namespace VYR2
