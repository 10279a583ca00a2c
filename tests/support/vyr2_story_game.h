#pragma once

#include "support/vyr2_game.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {

using Flags = std::vector<EventFlagList>;

// Episode 2's story, read by tapping. With VYR_STORY_SHOTS set to a folder, each line leaves a picture there.
class StoryGame : public Vyr2Game {
 public:
  // Marks all tutorials seen.
  explicit StoryGame(const Flags& flags = {}, Buddy buddy = Buddy::None);

  static EventManager& interpreter() { return *Scene::find<EventManager>(); }
  static Flags flagsOn();

  // Waits for a script to start, and reads it until control is back or the scene has changed. `answers` are
  // the choices to take, by their place. False if none starts, it sticks, or the answers do not fit its
  // questions.
  bool playOut(std::vector<int> answers = {});
  // Walks up to a prop and taps it.
  void tapOn(const std::string& prop);
  // Whether these words were among the lines and captions read so far.
  bool heard(const std::string& words) const { return transcript_.find(words) != std::string::npos; }

 private:
  void readLine();
  void readCaption();
  void leavePicture();

  std::string transcript_;
  int pictures_ = 0;
};

}  // namespace VYR2
