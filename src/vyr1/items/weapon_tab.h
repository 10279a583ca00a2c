#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

// Slides the weapon buttons out from the edge of the screen and back. Its object is "weapontab".
class weapontab : public Component {
 public:
  enum class Mode { Hidden, SlidingOut, Shown, SlidingBack };

  // How far it slides, in pixels.
  static constexpr float reach = 2.3f * 64;

  // `tabclose` of the scene's tab, if it has one.
  static void closeIfPresent();

  Mode mode = Mode::Hidden;

  void tab();
  void tabclose();
  // A press of the handle that ends within half a second toggles the tab.
  void pressed();
  void released();

  void update() override;

 private:
  int cun = 0;
  bool slide = false;     // a press began a moment ago
  bool timeflag = false;  // a toggle happened a moment ago
};

}  // namespace VYR1
