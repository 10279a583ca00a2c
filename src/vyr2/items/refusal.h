#pragma once

#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/se_controller.h"

namespace VYR2 {

// A dialog with one button.
inline void tell(const std::string& message) { GameManager::dialog->SetDialog(message, true); }

// The same, with the buzz.
inline void refuseWithDialog(const std::string& message) {
  SEController::SetSE(Sound::Refuse);
  tell(message);
}

}  // namespace VYR2
