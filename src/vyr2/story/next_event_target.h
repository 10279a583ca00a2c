#pragma once

#include "platform/scene/object.h"

class AudioSource;
class Label;

namespace VYR2 {

// The strip that says what to do next. It slides out of view while play is stopped.
class NextEventTarget : public Component {
 public:
  enum class Mode { hide = 0, show = 1 };

  // The current objective, which is also a save slot's caption.
  static std::string NextTarget();

  Ref<Label> targetText;
  Ref<AudioSource> audioSource;
  // Where the strip is or is going.
  Mode mode = Mode::hide;

  void OpenButton();

  void start() override;
  void update() override;

 private:
  void InitOpen();
  void PlaySE();
  void startSlide();
  void slideOn();
  void followObjective();

  // The objective chosen last, and the one that the player was last told about.
  static inline int nextno = 0, nextno_now = 0;
  bool slide = false;
  int slidecount = 0;
  // It was closed because play stopped, and comes back with play.
  bool forcedCloseFlag = false;
};

}  // namespace VYR2
