#pragma once

#include <array>

#include "platform/scene/object.h"
#include "vyr1/story/ending.h"

class Animator;
class AudioSource;
class Fade;

namespace VYR1 {

// Plays the ending that the save names, prepares the save for a new game, and returns to the title.
class EndingScene : public Component {
 public:
  // Each has a child "EndrollCanvas", whose animator runs the staff roll.
  Ref<Object> end1, end2, end3;
  std::array<Ref<Object>, 4> end1_scene;
  Ref<Fade> fadeCanvas;
  Ref<AudioSource> _audioSource;
  std::vector<std::string> audioClip;

  void moveTitleScene();

  void start() override;

 private:
  void show(Object& ending);
  void playReturn();
  void playEscape();
  void playRemain();
  // After `seconds`, fades over to that picture of the first ending; `shown` runs when it is uncovered.
  void changePicture(size_t index, float seconds, Action shown);
  void flyHome();
  void rollStaff();
  void endWithTheMusic();

  Ending endingKind = Ending::Return;
  Ref<Animator> endrollAnim;
};

}  // namespace VYR1
