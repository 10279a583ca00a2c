#pragma once

#include "vyr1/items/item_display.h"

namespace VYR1 {

// Moves materials between the bag and a store without limits: the chest, or the drone's cargo. It works
// on a table whose `Istock` is the bag's count and whose `Sstock` is the store's.
class TransferPanel : public Component {
 public:
  // The side of the chosen item.
  enum class Side { None = 0, Store = 1, Bag = 2 };

  ItemGrid chestbtn, bagbtn;
  ItemDetails details;
  CountField inp;
  WeightGauge slider;
  Ref<Label> btnText;  // of the move button

  // A tap on a cell.
  void push(Side side, int index);
  void plus();
  void minus();
  void all();
  // The move button.
  void transfer();
  // Empties the bag into the store.
  void ALLC();

 protected:
  virtual std::vector<itemdata>& table() = 0;
  virtual std::string moveLabel(Side from) const = 0;
  virtual void onMoved() {}
  virtual void onCountAtLimit() {}
  virtual void onBagFullOfKinds() {}

  // Refreshes with nothing chosen.
  void reset(Side labelFor);

 private:
  std::vector<itemdata*> recordsOn(Side side);
  itemdata* chosen();
  void set();
  void fill(const ItemGrid& grid, Side side);
  void detail(const itemdata& record);

  Side mode = Side::None;
  // It outlasts a stack that is moved whole, so that the next item in that cell is chosen.
  int selectIndex = ItemGrid::none;
  int MAX = 0;  // the most that may move of the chosen item
};

}  // namespace VYR1
