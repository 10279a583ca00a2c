#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/vorbis_file.h"

// The game's hold on a sound while the device's thread plays it.
struct VoiceControl {
  std::atomic<float> volume = 1;
  std::atomic<bool> paused = false;
  std::atomic<bool> stopped = false;
};

// One sound in the mix. Its gain glides, so that no change of volume, pause or stop is heard as a click.
class Voice {
 public:
  // Plays samples that outlive the voice.
  Voice(std::span<const AudioFrame> samples, bool loop, std::shared_ptr<VoiceControl> control);
  // Decodes as it plays.
  Voice(VorbisFile stream, bool loop, std::shared_ptr<VoiceControl> control);

  void addTo(std::span<AudioFrame> mix, std::span<AudioFrame> scratch);
  bool finished() const { return ended_ || (control_->stopped && gain_ == 0.f); }

 private:
  size_t fill(std::span<AudioFrame> frames);
  size_t read(std::span<AudioFrame> frames);
  void rewind();

  std::optional<VorbisFile> stream_;
  std::span<const AudioFrame> samples_;
  size_t position_ = 0;
  bool loop_;
  bool ended_ = false;
  std::shared_ptr<VoiceControl> control_;
  // Unset, it starts at the volume: an effect keeps its attack.
  std::optional<float> gain_;
};
