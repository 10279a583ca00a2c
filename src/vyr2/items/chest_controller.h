#pragma once

#include "vyr2/items/item_mover.h"

namespace VYR2 {

// The ship's storage. Its source grid is the chest and its target grid the bag; each move is made at once.
class ChestController : public ItemMover {
 public:
  void MoveAllBagItemButtonPush();

  void start() override;

 private:
  bool inChest() const { return itemSelectMode == ItemSelectMode::Add; }
  void refresh();
  void takeOut();
  std::string objection() const;

  void moveSelected() override;
  std::string infoLine() const override;
  std::string moveButtonTitle() const override;
  int leastCount() const override { return 1; }
  int mostByPlus() const override;
  int mostByAll() const override { return mostByPlus(); }
};

}  // namespace VYR2
