#pragma once

#include "common/item_grid.h"
#include "vyr2/items/item_data.h"

namespace VYR2 {

// A window with two grids, in which a row is selected and a count of it chosen for the other grid.
class ItemMover : public Component {
 public:
  // `Add`: a row of the source grid is selected. `Back`: one of the target grid.
  enum class ItemSelectMode { None, Add, Back };

  ItemGrid sourceButtons, targetButtons;
  WeightGauge weightGauge;
  ItemDetails details;
  Ref<Label> details_countField, details_addButton;
  AlertBox alert;

  void PlusButtonPush();
  void MinusButtonPush();
  void AllButtonPush();
  void AddButtonPush();
  void AlertCloseButtonPush();

 protected:
  using Rows = std::vector<MoveItemData>;

  static Rows bagRows();
  static Rows chestRows(bool addSimpleBaseCamp);

  // Redraws both grids. The selection stays on its cell, whichever row is there now.
  void ButtonSetting();
  void RemoveDetails();
  void refuse(std::string message) const;
  ItemList selectedKind() const { return setItemData.itemData.itemList; }

  virtual void moveSelected() = 0;
  virtual std::string infoLine() const = 0;
  virtual std::string moveButtonTitle() const = 0;
  virtual int leastCount() const { return 0; }
  // How far Plus goes, and where All goes.
  virtual int mostByPlus() const { return setItemData.count; }
  virtual int mostByAll() const { return setItemData.count; }

  Rows sourceItemDataList, addItemDataList;  // the rows of the source grid, and of the target grid
  ItemSelectMode itemSelectMode = ItemSelectMode::None;
  MoveItemData setItemData;
  int setCount = 0;

 private:
  void showGrid(const ItemGrid& grid, const Rows& rows, ItemSelectMode mode);
  void SetDetails(ItemSelectMode mode, int index);
  void showCount(int count);
  bool countButtonPressed() const;

  int setIndex = ItemGrid::none;
};

}  // namespace VYR2
