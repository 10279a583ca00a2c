#pragma once

#include <array>

#include "platform/scene/object.h"

class Button;
class Label;

namespace VYR1 {

// The game-over screen: continue on the spot, or wake at the ship with an empty bag. It stands on
// "MainCanvas".
class gameoverbtn : public Component {
 public:
  static constexpr int continuesPerRun = 3;

  Ref<Object> Gameover, Gameoverbtn;
  Ref<Object> Continue, Gameend, ErrorWindow;
  Ref<Label> ContinueCountText;
  Ref<Button> ContinueButton;
  std::array<Ref<Label>, 5> Continue_LanguageText;
  std::array<Ref<Label>, 4> Gameend_LanguageText;
  std::array<Ref<Label>, 2> ContinueError_LanguageText;

  void OpenGameOver();
  void CON();
  void GE();
  void conok();
  void endok();
  void no();

  void start() override;

 private:
  void closeOtherWindows();
  void setContinue();
  // Shows one of the four panels, and hides the others.
  void setDialog(Ref<Object> shown);
  void hide();
};

}  // namespace VYR1
