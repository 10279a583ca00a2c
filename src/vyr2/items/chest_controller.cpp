/*
 * Moves items between chest and bag, one selected kind at a time or the whole bag at once. Moves
 * into the bag must pass `objection`, while moves into the chest go straight through. After a
 * move, `refresh` reads both lists anew and redraws the grids and the weight, so the lists are
 * copies for display and not the stock itself.
 */
#include "vyr2/items/chest_controller.h"

#include "common/language.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_display.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {

void ChestController::start() {
  RemoveDetails();
  refresh();
}

void ChestController::refresh() {
  sourceItemDataList = chestRows(true);
  addItemDataList = bagRows();
  ButtonSetting();
  weightGauge.show(GameManager::bagWeight, ItemManager::weightLimit());
}

// The grid in which the selection was made decides the direction. The refresh also follows a
// refused move, which has changed nothing.
void ChestController::moveSelected() {
  inChest() ? takeOut() : ItemManager::moveToChest({{selectedKind(), setCount}});
  refresh();
}

void ChestController::takeOut() {
  if (const std::string reason = objection(); !reason.empty()) return refuse(reason);
  ItemManager::moveToBag({{selectedKind(), setCount}});
  if (selectedKind() == ItemList::SpaceFood) EventFlag::Set(EventFlagList::FIRST_TAKE_FOOD, true);
}

// Gives the first reason against taking `setCount` units out, or an empty text. A free slot is
// checked before the weight, so with both lacking the player reads about the slot.
std::string ChestController::objection() const {
  const ItemList kind = selectedKind();
  if (kind == ItemList::SmallBaseCamp) return "簡易拠点はBAGに追加できません";
  if (!ItemManager::CheckBagSpace({kind}))
    return tr("BAGのアイテム枠がいっぱいです", "Item type of bag is full");
  if (setCount > ItemManager::unitsThatFit(kind)) return tr("BAGの容量が足りません", "BAG is over capacity");
  return {};
}

void ChestController::MoveAllBagItemButtonPush() {
  SEController::SetSE(Sound::PickUp);
  std::vector<ItemManager::UseItemList> all;
  // Inserting at the front reverses the bag: rows A, B, C are handed over as C, B, A.
  for (const MoveItemData& row : bagRows()) all.insert(all.begin(), {row.itemData.itemList, row.count});
  ItemManager::moveToChest(all);
  RemoveDetails();
  refresh();
}

// With 10 in the chest and room for 4, the plus button stops at 4. Towards the chest the whole row
// may go. A camp skips the weight limit here, since `objection` refuses it anyway.
int ChestController::mostByPlus() const {
  const bool limited = inChest() && selectedKind() != ItemList::SmallBaseCamp;
  return limited ? std::min(setItemData.count, ItemManager::unitsThatFit(selectedKind())) : setItemData.count;
}

std::string ChestController::infoLine() const { return weightLine(selectedKind()); }

std::string ChestController::moveButtonTitle() const {
  if (itemSelectMode == ItemSelectMode::None) return "BAGに追加";
  return itemSelectMode == ItemSelectMode::Back ? tr("倉庫に追加", "Add to CHEST")
                                                : tr("BAGに追加", "Add to BAG");
}

}  // namespace VYR2
