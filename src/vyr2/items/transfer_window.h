#pragma once

#include "vyr2/items/item_manager.h"
#include "vyr2/items/item_mover.h"

namespace VYR2 {

// An item mover in which the player only plans: nothing moves until the whole load is sent.
class TransferWindow : public ItemMover {
 public:
  Ref<Label> titleText;

 protected:
  void begin(Rows source);
  void refresh();
  std::vector<ItemManager::UseItemList> chosen() const;
  int chosenWeight() const;

  void moveSelected() override;
  std::string infoLine() const override;
  std::string moveButtonTitle() const override;
  // Why the selected units cannot join the load; empty if they can.
  virtual std::string objection() const { return {}; }
  // The bag's weight as it will be afterwards.
  virtual int plannedBagWeight() const;
};

}  // namespace VYR2
