#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/game_state.h"
#include "vyr2/core/se_controller.h"

class Label;

namespace VYR2 {

// The one modal question. It holds the game in `DialogOpen` and puts the earlier state back.
class DialogWindow : public Component {
 public:
  Ref<Label> messageText;
  // Each is a child of its button.
  Ref<Label> yesButtonTitle, noButtonTitle;
  // Set before `SetDialog`; cleared when the dialog is answered or hidden.
  Action yesButtonAction, noButtonAction;

  void SetDialog(const std::string& message, bool yesOnlyFlag);
  // A yes-or-no question with its yes action.
  void ask(const std::string& question, Action onYes);

  void YesButtonPush();
  void NoButtonPush();

  void onDisable() override;

 private:
  void layOutButtons(bool yesOnly);
  void answer(Sound sound, const Action& action);

  GameState setGameState = GameState::Main;
  // False from a press until the dialog is opened again.
  bool buttonTouchFlag = true;
};

}  // namespace VYR2
