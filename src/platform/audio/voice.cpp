/*
 * Adds one sound to the mix, from samples in memory or from a stream, with a gain that moves a
 * little at each frame. `addTo` picks the target gain from the shared control, `fill` gets the
 * frames and starts a loop over as needed, and `read` hides which source they come from. Position,
 * gain and the end mark carry over from one buffer to the next.
 */
#include "platform/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float glideSeconds = 0.008f;
// This is 1/352.8: each frame closes about 0.28% of the gap, so about 37% of it is left after 8
// ms.
constexpr float glidePerFrame = 1 / (glideSeconds * audioRate);
constexpr float inaudibleGain = 1e-4f;

float glide(float gain, float target) {
  const float gap = target - gain;
  // Snaps over the last bit, because `addTo` and `finished` compare the gain with exactly 0.
  return std::abs(gap) < inaudibleGain ? target : gain + gap * glidePerFrame;
}

}  // namespace

Voice::Voice(std::span<const AudioFrame> samples, bool loop, std::shared_ptr<VoiceControl> control)
    : samples_(samples), loop_(loop), control_(std::move(control)) {
  // A loop begins in the middle of a wave.
  if (loop) gain_ = 0.f;
}

Voice::Voice(VorbisFile stream, bool loop, std::shared_ptr<VoiceControl> control)
    : stream_(std::move(stream)), loop_(loop), control_(std::move(control)) {
  if (loop) gain_ = 0.f;
}

void Voice::addTo(std::span<AudioFrame> mix, std::span<AudioFrame> scratch) {
  const bool held = control_->paused || control_->stopped;
  const float target = held ? 0.f : control_->volume.load();
  float gain = gain_.value_or(target);
  // A held voice reads on while it fades, then stands still, so a paused sound resumes where it
  // fell silent.
  const size_t count = held && gain == 0 ? 0 : fill(scratch.first(mix.size()));
  for (size_t i = 0; i < count; ++i) {
    gain = glide(gain, target);
    mix[i].left += scratch[i].left * gain;
    mix[i].right += scratch[i].right * gain;
  }
  gain_ = gain;
}

size_t Voice::fill(std::span<AudioFrame> frames) {
  size_t filled = read(frames);
  while (loop_ && filled < frames.size()) {
    rewind();
    const size_t count = read(frames.subspan(filled));
    if (count == 0) break;  // a damaged file must not hang the device
    filled += count;
  }
  ended_ = filled < frames.size();
  return filled;
}

size_t Voice::read(std::span<AudioFrame> frames) {
  if (stream_) return stream_->read(frames);
  const size_t count = std::min(frames.size(), samples_.size() - position_);
  std::ranges::copy(samples_.subspan(position_, count), frames.begin());
  position_ += count;
  return count;
}

void Voice::rewind() {
  if (stream_) stream_->rewind();
  position_ = 0;
}
