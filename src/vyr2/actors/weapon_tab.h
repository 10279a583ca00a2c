#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

// The drawer of weapon buttons. It closes by itself whenever a window or an event takes over.
class WeaponTab : public Component {
 public:
  enum class Mode { hide, show };

  Mode mode = Mode::hide;
  bool slide = false;
  int slidecount = 0;

  void OpenButton();

  void update() override;

 private:
  void startSlide(Mode to);
  void advanceSlide();
};

}  // namespace VYR2
