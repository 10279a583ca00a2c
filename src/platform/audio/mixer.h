#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"

// Adds up the sounds that are playing. There is one only while something listens; without it the audio
// sources keep time and nothing is decoded.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  static Mixer* current();

  // Never waits for the mixing, or for the file: a short clip is decoded when first heard, a long one
  // streamed.
  void play(const AudioClip& clip, bool loop, std::shared_ptr<VoiceControl> control);
  // Overwrites `frames` with the next stretch of sound. Meant for the device's thread.
  void mix(std::span<AudioFrame> frames);

 private:
  struct Request {
    AudioClip clip;
    bool loop;
    std::shared_ptr<VoiceControl> control;
  };

  Voice voiceFor(const Request& request);
  void admitNewVoices();

  std::mutex requestsMutex_;
  std::vector<Request> requests_;
  // Touched by `mix` alone.
  std::map<std::filesystem::path, std::vector<AudioFrame>> shortClips_;
  std::vector<Voice> voices_;
  std::vector<AudioFrame> scratch_;
};
