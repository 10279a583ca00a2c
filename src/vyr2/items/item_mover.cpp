/*
 * Drives a window in which an item is chosen from one of two grids and a count of it is set.
 * ButtonSetting draws both row lists and connects taps to SetDetails, which makes the tapped row
 * the selection. The count buttons then move the count within bounds that derived classes can
 * override, and the add button hands over to their moveSelected. RemoveDetails resets mode, index
 * and count together, and also runs before each new selection.
 */
#include "vyr2/items/item_mover.h"

#include "common/language.h"
#include "platform/ui/label.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_display.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {

ItemMover::Rows ItemMover::bagRows() {
  Rows rows;
  for (const ItemData& row : ItemManager::GetBagItemDatas()) rows.push_back({row, row.inventoryCount});
  return rows;
}

ItemMover::Rows ItemMover::chestRows(bool addSimpleBaseCamp) {
  Rows rows;
  for (const ItemData& row : ItemManager::GetChestItemDatas(addSimpleBaseCamp)) {
    rows.push_back({row, row.stockCount});
  }
  return rows;
}

void ItemMover::ButtonSetting() {
  showGrid(sourceButtons, sourceItemDataList, ItemSelectMode::Add);
  showGrid(targetButtons, addItemDataList, ItemSelectMode::Back);
  // Selecting again refreshes the row copy and puts the count back to 1, or leaves nothing
  // selected if the cell is now empty.
  if (itemSelectMode != ItemSelectMode::None) SetDetails(itemSelectMode, setIndex);
}

void ItemMover::showGrid(const ItemGrid& grid, const Rows& rows, ItemSelectMode mode) {
  std::vector<ItemStack> stacks;
  for (const MoveItemData& row : rows)
    stacks.push_back(stackOf(row.itemData.itemList, std::to_string(row.count)));
  grid.show(stacks);
  grid.onTap([this, mode](int index) {
    SEController::SetSE(Sound::Tap);
    SetDetails(mode, index);
  });
}

void ItemMover::SetDetails(ItemSelectMode mode, int index) {
  // ButtonSetting passes the very members that this clears, so mode and index must stay by-value
  // parameters.
  RemoveDetails();
  const bool source = mode == ItemSelectMode::Add;
  const Rows& rows = source ? sourceItemDataList : addItemDataList;
  if (index >= std::ssize(rows)) return;

  itemSelectMode = mode;
  setIndex = index;
  setItemData = rows[index];
  (source ? sourceButtons : targetButtons).focus(index);
  showItem(details, ItemManager::GetItemDataBase(selectedKind()), infoLine());
  details_addButton->text = moveButtonTitle();
  showCount(1);
}

void ItemMover::RemoveDetails() {
  itemSelectMode = ItemSelectMode::None;
  setIndex = ItemGrid::none;
  setCount = 0;
  sourceButtons.focus(ItemGrid::none);
  targetButtons.focus(ItemGrid::none);
  details.clear();
  details_countField->text.clear();
  // Asked for after the mode is reset, so an override that reads the mode sees None.
  details_addButton->text = moveButtonTitle();
}

void ItemMover::showCount(int count) {
  setCount = count;
  details_countField->text = std::to_string(count);
}

bool ItemMover::countButtonPressed() const {
  SEController::SetSE(Sound::Tap);
  return itemSelectMode != ItemSelectMode::None;
}

void ItemMover::PlusButtonPush() {
  if (!countButtonPressed()) return;
  if (setCount < mostByPlus()) return showCount(setCount + 1);
  refuse(tr("これ以上移動するアイテムを増やせません", "You can't add more items to move."));
}

void ItemMover::MinusButtonPush() {
  if (countButtonPressed() && setCount > leastCount()) showCount(setCount - 1);
}

void ItemMover::AllButtonPush() {
  if (countButtonPressed()) showCount(mostByAll());
}

void ItemMover::AddButtonPush() {
  // The count is 0 when nothing is selected, and also when Minus has gone down to a least count of
  // 0.
  if (setCount == 0) return;
  SEController::SetSE(Sound::PickUp);
  moveSelected();
}

void ItemMover::refuse(std::string message) const {
  SEController::SetSE(Sound::Refuse);
  alert.show(std::move(message));
}

void ItemMover::AlertCloseButtonPush() {
  SEController::SetSE(Sound::Confirm);
  alert.hide();
}

}  // namespace VYR2
