/*
 * Plays one main clip and any number of overlapping one-shots for a source. Each sound has a
 * control block shared with the mixer, through which volume, pause and stop are passed on. Whether
 * a sound still lasts is worked out from the step count, so isPlaying() also works without a
 * mixer.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/clock.h"

// The sounds of one source, timed by the steps and not by the device.
struct AudioChannel {
  struct Sound {
    std::shared_ptr<VoiceControl> control;
    int64_t endStep;
    bool loop;
    bool oneShot;
  };

  std::vector<Sound> sounds;
  float volume = 1;
  std::optional<int64_t> pausedAt;

  static bool lasts(const Sound& sound) { return sound.loop || Time::step() < sound.endStep; }

  void start(const AudioClip& clip, bool loop, bool oneShot) {
    // Sounds that have run out are cleared away here. A paused one is kept even past its endStep,
    // which resume() has yet to move.
    std::erase_if(sounds, [](const Sound& sound) { return !sound.control->paused && !lasts(sound); });
    const auto control = std::make_shared<VoiceControl>();
    control->volume = volume;
    sounds.push_back({control, Time::step() + clip.steps, loop, oneShot});
    if (Mixer* mixer = Mixer::current()) mixer->play(clip, loop, control);
  }

  void stopClip() {
    for (const Sound& sound : sounds) {
      if (!sound.oneShot) sound.control->stopped = true;
    }
    std::erase_if(sounds, [](const Sound& sound) { return !sound.oneShot; });
  }
};

AudioSource::AudioSource() : channel_(std::make_unique<AudioChannel>()) {}

AudioSource::~AudioSource() { stop(); }

float AudioSource::volume() const { return channel_->volume; }

void AudioSource::setVolume(float volume) {
  // Written so that a NaN from a damaged setting is silence.
  channel_->volume = volume > 0 ? std::min(volume, 1.f) : 0;
  for (const auto& sound : channel_->sounds) sound.control->volume = channel_->volume;
}

void AudioSource::play() {
  // The old clip goes before resume(), so that it is not heard again, while paused one-shots carry
  // on. An empty clip name therefore still stops the old clip.
  channel_->stopClip();
  resume();
  if (clip.empty()) return;
  const AudioClip& found = AudioClip::named(clip);
  channel_->start(found, loop && found.loops, /*oneShot=*/false);
}

void AudioSource::playOneShot(const std::string& name) {
  if (!name.empty()) channel_->start(AudioClip::named(name), /*loop=*/false, /*oneShot=*/true);
}

void AudioSource::stop() {
  for (const auto& sound : channel_->sounds) sound.control->stopped = true;
  channel_->sounds.clear();
  channel_->pausedAt.reset();
}

void AudioSource::pause() {
  // A second pause must not move pausedAt, or resume() would miss part of the wait.
  if (channel_->pausedAt) return;
  channel_->pausedAt = Time::step();
  for (const auto& sound : channel_->sounds) sound.control->paused = true;
}

void AudioSource::resume() {
  if (!channel_->pausedAt) return;
  for (auto& sound : channel_->sounds) {
    // Moves the end by the time spent paused: a sound due to end at step 100, paused at 40 and
    // resumed at 70, now ends at 130. A one-shot started during the pause was never paused itself,
    // so exchange gives false and its end stays.
    if (sound.control->paused.exchange(false)) sound.endStep += Time::step() - *channel_->pausedAt;
  }
  channel_->pausedAt.reset();
}

bool AudioSource::isPlaying() const {
  return std::ranges::any_of(channel_->sounds, [](const auto& sound) {
    return !sound.control->paused && AudioChannel::lasts(sound);
  });
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }
