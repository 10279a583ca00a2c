/*
 * Builds the yes-or-no window and returns its DialogWindow, which keeps the message and both
 * button titles so that their texts can be set later.
 */
#include "scenes/vyr2/core/confirm_dialog.h"

#include "scenes/kit/ui.h"
#include "vyr2/core/dialog_window.h"

namespace VYR2 {

Ref<DialogWindow> buildConfirmDialog() {
  Object& window = ui::modalPanel(ui::windowCanvas("DialogCanvas", ui::depth::dialog), "Dialog", {660, 300});
  const auto dialog = window.add<DialogWindow>();
  dialog->messageText = ui::label(window, {.at = {0, 36}, .size = {600, 170}, .fontSize = 24});
  // Makes one button that calls push on the dialog, and hands back the title, since that is what
  // the dialog keeps.
  const auto answer = [&](std::string name, float x, void (DialogWindow::*push)()) {
    const auto button =
        ui::button(window, std::move(name), {.at = {x, -96}, .size = {150, 50}}, bind(dialog, push));
    button->margin = 14;
    return button->title;
  };
  dialog->noButtonTitle = answer("NoButtonPush", -112.5f, &DialogWindow::NoButtonPush);
  dialog->yesButtonTitle = answer("YesButtonPush", 112.5f, &DialogWindow::YesButtonPush);
  return dialog;
}

}  // namespace VYR2
