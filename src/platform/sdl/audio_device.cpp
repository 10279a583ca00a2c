/*
 * Opens the default SDL sound device and has a Mixer fill its buffers from SDL's audio callback.
 * The constructor makes the mixer before the device that holds a raw pointer to it, and the
 * destructor closes the device before the mixer member is freed, so the callback does not meet a
 * dead mixer.
 */
#include "platform/sdl/audio_device.h"

#include <SDL.h>

#include "platform/audio/mixer.h"
#include "platform/core/host.h"

namespace {

constexpr Uint16 bufferFrames = 1024;  // 23 ms

void feed(void* mixer, Uint8* buffer, int bytes) {
  const std::span frames(reinterpret_cast<AudioFrame*>(buffer),
                         static_cast<size_t>(bytes) / sizeof(AudioFrame));
  static_cast<Mixer*>(mixer)->mix(frames);
}

// SDL converts to whatever the hardware wants. Gives 0 on failure.
SDL_AudioDeviceID openDevice(Mixer& mixer) {
  SDL_AudioSpec format{};
  format.freq = audioRate;
  format.format = AUDIO_F32SYS;
  format.channels = 2;
  format.samples = bufferFrames;
  format.callback = feed;
  format.userdata = &mixer;
  return SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
}

}  // namespace

AudioDevice::AudioDevice() : mixer_(std::make_unique<Mixer>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = openDevice(*mixer_);
  if (device_ == 0) {
    Host::warn(std::string("no sound device, so playing in silence: ") + SDL_GetError());
    mixer_.reset();
    return;
  }
  // SDL opens a device paused, so the callback first runs after this.
  SDL_PauseAudioDevice(device_, SDL_FALSE);
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
