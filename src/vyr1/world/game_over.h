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
  // Shows one of the four panels and hides the others; with none it leaves the bare screen.
  void setDialog(Ref<Object> shown = {});

  void start() override;

 private:
  void closeOtherWindows();
  void setContinue();
  void hide();
};

// A dialog of the developers' over the game-over screen.
class debugDialog : public Component {
 public:
  // Goes back to the screen's two buttons, and removes the dialog.
  void closebtn();
};

}  // namespace VYR1
