#pragma once

#include "vyr2/items/transfer_window.h"

namespace VYR2 {

class SimpleBaseCampController;

// Moves a small load between bag and chest, for some of a camp's battery.
class SimpleBaseCampItemSend : public TransferWindow {
 public:
  enum class Mode { Send, Receive };

  Mode mode = Mode::Send;
  Ref<SimpleBaseCampController> setSimpleBaseCampController;
  // Each mode has a source grid of its own, within its own layout.
  ItemGrid bagButtons, chestButtons;
  Ref<Object> sendMode, receiveMode;
  Ref<Label> acceptSendMaxWeightText, acceptSendMaxBatteryText;

  void SendButton();

  void onEnable() override;
  void update() override { showLimits(); }

 private:
  void showLimits();
  int maxWeight() const { return initMaxWeight - chosenWeight(); }
  int price() const;
  std::string bagObjection() const;

  std::string infoLine() const override;
  std::string objection() const override;
  int plannedBagWeight() const override;
  int mostByPlus() const override;

  int initMaxWeight = 0;
};

}  // namespace VYR2
