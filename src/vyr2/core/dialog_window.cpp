/*
 * Shows a modal question and runs the action of the button pressed. SetDialog remembers the game
 * state and opens the window; answer puts that state back, runs the action and hides the window.
 * The flag buttonTouchFlag tells an open question from an answered one.
 */
#include "vyr2/core/dialog_window.h"

#include "common/language.h"
#include "platform/ui/label.h"
#include "vyr2/core/game_manager.h"

namespace VYR2 {

namespace {

constexpr Vec2 okSize{195, 50}, okPlace{0, -96};
constexpr Vec2 yesSize{150, 50}, yesPlace{112.5f, -96};

}  // namespace

void DialogWindow::SetDialog(const std::string& message, bool yesOnlyFlag) {
  // Over an unanswered dialog the state is `DialogOpen`, which must not be the one to return to.
  const bool replacing = object().activeSelf() && buttonTouchFlag;
  // A second message over an open one keeps the first saved state: opened from Main and then
  // replaced, it still returns to Main.
  if (!replacing) setGameState = GameManager::gameState;
  GameManager::gameState = GameState::DialogOpen;
  buttonTouchFlag = true;
  messageText->text = message;
  layOutButtons(yesOnlyFlag);
  object().setActive(true);
}

void DialogWindow::ask(const std::string& question, Action onYes) {
  yesButtonAction = std::move(onYes);
  SetDialog(question, false);
}

void DialogWindow::layOutButtons(bool yesOnly) {
  Object& yes = *yesButtonTitle->object().parent();
  yes.size = yesOnly ? okSize : yesSize;
  yes.localPosition = yesOnly ? okPlace : yesPlace;
  yesButtonTitle->text = tr("はい", yesOnly ? "OK" : "YES");
  noButtonTitle->text = tr("いいえ", "NO");
  noButtonTitle->object().parent()->setActive(!yesOnly);
}

void DialogWindow::YesButtonPush() { answer(Sound::Confirm, yesButtonAction); }

void DialogWindow::NoButtonPush() { answer(Sound::Back, noButtonAction); }

void DialogWindow::answer(Sound sound, const Action& action) {
  // Only the first press counts; a second one finds the flag already false.
  if (!std::exchange(buttonTouchFlag, false)) return;
  SEController::SetSE(sound);
  // Restored first, so that the action may open the next dialog.
  GameManager::gameState = setGameState;
  runIfSet(action);
  yesButtonAction = noButtonAction = nullptr;
  // The flag was cleared above, so it is true here only if the action called SetDialog. The window
  // must then stay visible.
  const bool reopened = buttonTouchFlag && GameManager::gameState == GameState::DialogOpen;
  if (!reopened) object().setActive(false);
}

// Also covers a window hidden without an answer, whose actions must not run for the next question.
void DialogWindow::onDisable() {
  yesButtonAction = noButtonAction = nullptr;
  buttonTouchFlag = true;
}

}  // namespace VYR2
