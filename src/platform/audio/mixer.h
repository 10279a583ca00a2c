#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/audio/voice.h"

struct AudioClip;

// Adds up the sounds that are playing. There is one only while something listens; without it the audio
// sources keep time and nothing is decoded.
class Mixer {
 public:
  // Decodes all effects. Music is streamed.
  Mixer();
  ~Mixer();

  static Mixer* current();

  // Never waits for the mixing.
  void play(const AudioClip& clip, bool loop, std::shared_ptr<VoiceControl> control);
  // Overwrites `frames` with the next stretch of sound. Meant for the device's thread.
  void mix(std::span<AudioFrame> frames);

 private:
  void admitNewVoices();

  std::map<std::filesystem::path, std::vector<AudioFrame>> effects_;
  std::mutex newVoicesMutex_;
  std::vector<Voice> newVoices_;
  // Touched by `mix` alone.
  std::vector<Voice> voices_;
  std::vector<AudioFrame> scratch_;
};
