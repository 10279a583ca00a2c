/*
 * Plans a load by shifting counts between two row lists, the source and the chosen items, without
 * touching the stored items. A window starts with begin, which empties the plan; each move then
 * changes both lists and refreshes the gauge from the planned weight.
 */
#include "vyr2/items/transfer_window.h"

#include "common/language.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/items/item_display.h"

namespace VYR2 {
namespace {

// A new kind goes to the end, and an emptied row goes away.
void addToRow(std::vector<MoveItemData>& rows, const ItemData& item, int count) {
  // A missing item is first inserted with a count of 0, so one addition serves both cases. Adding
  // -3 to a row of 3 leaves 0 and erases it.
  auto row = std::ranges::find(rows, item, &MoveItemData::itemData);
  if (row == rows.end()) row = rows.insert(row, {item, 0});
  row->count += count;
  if (row->count <= 0) rows.erase(row);
}

}  // namespace

void TransferWindow::begin(Rows source) {
  sourceItemDataList = std::move(source);
  addItemDataList.clear();
  alert.hide();
  RemoveDetails();
  refresh();
}

void TransferWindow::refresh() {
  weightGauge.show(plannedBagWeight(), ItemManager::weightLimit());
  ButtonSetting();
}

// By kind, which decides the order in which they arrive.
std::vector<ItemManager::UseItemList> TransferWindow::chosen() const {
  std::vector<ItemManager::UseItemList> load;
  for (const MoveItemData& row : addItemDataList) load.push_back({row.itemData.itemList, row.count});
  std::ranges::sort(load, {}, &ItemManager::UseItemList::itemList);
  return load;
}

int TransferWindow::chosenWeight() const {
  int weight = 0;
  for (const auto [kind, count] : chosen()) weight += ItemManager::GetItemWeight(kind, count);
  return weight;
}

void TransferWindow::moveSelected() {
  const bool adding = itemSelectMode == ItemSelectMode::Add;
  if (const std::string reason = adding ? objection() : ""; !reason.empty()) {
    refuse(reason);
  } else {
    // Opposite signs keep the total constant: planning 2 of 5 leaves 3 in the source and puts 2 in
    // the plan.
    addToRow(addItemDataList, setItemData.itemData, adding ? setCount : -setCount);
    addToRow(sourceItemDataList, setItemData.itemData, adding ? -setCount : setCount);
  }
  refresh();
}

// The load leaves the bag here, so planning 30 from a bag of 50 shows 20. The floor of 0 covers a
// load heavier than the bag.
int TransferWindow::plannedBagWeight() const { return std::max(GameManager::bagWeight - chosenWeight(), 0); }

std::string TransferWindow::infoLine() const { return weightLine(selectedKind()); }

std::string TransferWindow::moveButtonTitle() const {
  if (itemSelectMode == ItemSelectMode::None) return "追 加";
  return itemSelectMode == ItemSelectMode::Back ? tr("戻 す", "Return") : tr("追 加", "Add");
}

}  // namespace VYR2
