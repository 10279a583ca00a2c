#pragma once

#include "vyr1/items/transfer_panel.h"

namespace VYR1 {

// The drone window, "itemdrone_popup_base". It works on a copy of the item table, in which the chest's
// counts stand for the cargo; nothing real changes until the cargo is sent.
class itemdrone : public TransferPanel {
 public:
  // A fresh copy and an empty cargo.
  void Initialize();
  void AddSendBtn() { transfer(); }
  void sendStock();
  // Drops the cargo and closes.
  void closebtn();

 private:
  std::vector<itemdata>& table() override { return list; }
  std::string moveLabel(Side from) const override;

  std::vector<itemdata> list;
};

}  // namespace VYR1
