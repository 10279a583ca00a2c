/*
 * Joins two sides through one queue under a mutex: `play` adds a request, and `mix` turns the
 * waiting requests into voices before it adds up any sound. Each voice is added into the cleared
 * buffer, finished voices are dropped, and the sum is limited last. `currentMixer` is set by the
 * constructor and cleared by the destructor.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/host.h"

namespace {

constexpr int64_t longestKeptSteps = 2 * Time::stepsPerSecond;

Mixer* currentMixer = nullptr;

std::vector<AudioFrame> decode(const std::filesystem::path& file) {
  VorbisFile vorbis(file);
  std::vector<AudioFrame> samples(static_cast<size_t>(vorbis.frameCount()));
  samples.resize(vorbis.read(samples));
  return samples;
}

// Rounds off the peaks of a pile of loud sounds and leaves the rest as it is.
float limit(float sample) {
  // The curve leaves the knee with slope 1, so there is no kink. A sum of 1.0 becomes 0.8 + 0.2 *
  // tanh(1), about 0.95, and no sum passes 1.
  constexpr float knee = 0.8f, room = 1 - knee;
  const float excess = std::abs(sample) - knee;
  return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

}  // namespace

Mixer::Mixer() { currentMixer = this; }

Mixer::~Mixer() { currentMixer = nullptr; }

Mixer* Mixer::current() { return currentMixer; }

void Mixer::play(const AudioClip& clip, bool loop, std::shared_ptr<VoiceControl> control) {
  const std::scoped_lock lock(requestsMutex_);
  requests_.push_back({clip, loop, std::move(control)});
}

void Mixer::mix(std::span<AudioFrame> frames) {
  admitNewVoices();
  scratch_.resize(frames.size());
  std::ranges::fill(frames, AudioFrame{});
  for (Voice& voice : voices_) voice.addTo(frames, scratch_);
  std::erase_if(voices_, [](const Voice& voice) { return voice.finished(); });
  for (AudioFrame& frame : frames) frame = {limit(frame.left), limit(frame.right)};
}

Voice Mixer::voiceFor(const Request& request) {
  const auto& [clip, loop, control] = request;
  if (clip.steps > longestKeptSteps) return {VorbisFile(clip.file), loop, control};
  std::vector<AudioFrame>& samples = shortClips_[clip.file];
  // Voices keep a span into this vector. Map entries stay in place as others are added, and one
  // that has samples is not decoded again.
  if (samples.empty()) samples = decode(clip.file);
  return {samples, loop, control};
}

void Mixer::admitNewVoices() {
  std::unique_lock lock(requestsMutex_);
  // Taken out under the lock and worked through after it, so that opening or decoding a file does
  // not hold up `play`.
  const std::vector<Request> requests = std::exchange(requests_, {});
  lock.unlock();
  for (const Request& request : requests) {
    try {
      voices_.push_back(voiceFor(request));
    } catch (const FatalError& vanished) {
      Host::warn(vanished.what());
    }
  }
}
