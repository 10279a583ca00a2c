#pragma once

#include "vyr2/items/transfer_window.h"

namespace VYR2 {

// Sends bag items home to the chest, from anywhere and for free.
class DroneWindow : public TransferWindow {
 public:
  void AllAddButtonPush();
  void SendButton();
  void CloseButton();

  void onEnable() override;
};

}  // namespace VYR2
