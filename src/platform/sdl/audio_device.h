#pragma once

#include <cstdint>
#include <memory>

class Mixer;

// Lets the audio sources be heard for as long as it lives. Without a sound device it warns once and the
// game plays on in silence. Make it before the first scene, and destroy it before SDL is shut down.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();

 private:
  std::unique_ptr<Mixer> mixer_;
  uint32_t device_ = 0;
};
