#pragma once

#include "vyr1/items/transfer_panel.h"

namespace VYR1 {

// The warehouse panel: it works on the item table itself, and saves each move at once.
class souko : public TransferPanel {
 public:
  AlertBox alertWindow;

  void SOUKO() { transfer(); }
  void AlertCloseBtn() { alertWindow.hide(); }
  void refresh() { reset(Side::Store); }

  void start() override { refresh(); }

 private:
  std::vector<itemdata>& table() override { return itemlist::item; }
  std::string moveLabel(Side from) const override;
  void onMoved() override { itemlist::save(); }
  void onCountAtLimit() override;
  void onBagFullOfKinds() override;
};

}  // namespace VYR1
