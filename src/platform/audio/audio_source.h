#pragma once

#include <string>

#include "platform/scene/object.h"

struct AudioChannel;

// Plays one clip, and any number of one-shots over it. A clip's name is its path under the built sound
// folder without the ending, such as "music/plain"; an empty name is silence. It stops when its object is
// switched off. `isPlaying` follows the steps, so it holds without a sound device too.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::string clip;
  bool loop = false;
  bool playOnEnable = false;

  float volume() const;
  // Held within 0 to 1.
  void setVolume(float volume);

  // Starts `clip` from its beginning.
  void play();
  void playOneShot(const std::string& name);
  // Stops the one-shots too.
  void stop();
  void pause();
  void resume();
  // The clip or any one-shot.
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;

 private:
  std::unique_ptr<AudioChannel> channel_;
};
