#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/host.h"

namespace {

Mixer* currentMixer = nullptr;

std::vector<AudioFrame> decode(const std::filesystem::path& file) {
  VorbisFile vorbis(file);
  std::vector<AudioFrame> samples(static_cast<size_t>(vorbis.frameCount()));
  samples.resize(vorbis.read(samples));
  return samples;
}

// Rounds off the peaks of a pile of loud sounds and leaves the rest as it is.
float limit(float sample) {
  constexpr float knee = 0.8f, room = 1 - knee;
  const float excess = std::abs(sample) - knee;
  return excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample);
}

}  // namespace

Mixer::Mixer() {
  std::error_code missingFolder;  // reported with the name of the first clip that is asked for
  for (const auto& entry : std::filesystem::directory_iterator(Host::soundFolder() / "sounds", missingFolder)) {
    if (entry.path().extension() == ".ogg") effects_[entry.path()] = decode(entry.path());
  }
  currentMixer = this;
}

Mixer::~Mixer() { currentMixer = nullptr; }

Mixer* Mixer::current() { return currentMixer; }

void Mixer::play(const AudioClip& clip, bool loop, std::shared_ptr<VoiceControl> control) {
  const auto effect = effects_.find(clip.file);
  Voice voice = effect != effects_.end() ? Voice(effect->second, loop, std::move(control))
                                         : Voice(VorbisFile(clip.file), loop, std::move(control));
  const std::scoped_lock lock(newVoicesMutex_);
  newVoices_.push_back(std::move(voice));
}

void Mixer::mix(std::span<AudioFrame> frames) {
  admitNewVoices();
  scratch_.resize(frames.size());
  std::ranges::fill(frames, AudioFrame{});
  for (Voice& voice : voices_) voice.addTo(frames, scratch_);
  std::erase_if(voices_, [](const Voice& voice) { return voice.finished(); });
  for (AudioFrame& frame : frames) frame = {limit(frame.left), limit(frame.right)};
}

void Mixer::admitNewVoices() {
  const std::scoped_lock lock(newVoicesMutex_);
  std::ranges::move(newVoices_, std::back_inserter(voices_));
  newVoices_.clear();
}
