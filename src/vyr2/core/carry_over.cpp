/*
 * Rebuilds a cleared save's item rows one by one. For each row stow must come before refill: it
 * empties the bag, and would otherwise sweep the new starting supplies away too.
 */
#include "vyr2/core/carry_over.h"

#include "vyr2/core/save_game_data.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {

namespace {

void stow(ItemData& row, SaveGameData& data) {
  const ItemCategory category = ItemManager::GetItemDataBase(row.itemList).itemCategory;
  if (category == ItemCategory::Weapon) return;
  const bool camp = row.itemList == ItemList::SmallBaseCamp;
  if (category == ItemCategory::Normal || camp) {
    // Camps standing in the world count as well: 1 in the chest, 1 carried and 2 standing make 4.
    row.stockCount += row.inventoryCount + (camp ? static_cast<int>(data.simpleBaseCamps.size()) : 0);
    ItemManager::SetItemList(row.itemList, data.stockItemList);
  }
  row.inventoryCount = 0;
}

void refill(ItemData& row, const ItemData& atStart, SaveGameData& data) {
  row.stockCount += atStart.stockCount;
  if (atStart.inventoryCount == 0) return;
  row.inventoryCount = atStart.inventoryCount;
  if (ItemManager::GetItemDataBase(row.itemList).itemCategory == ItemCategory::Normal) {
    ItemManager::SetItemList(row.itemList, data.haveItemList);
  }
}

}  // namespace

void carryOverItems(SaveGameData& cleared) {
  const std::vector<ItemData> atStart = startingItems();
  cleared.items = ItemManager::soundRows(cleared.items);
  cleared.haveItemList.clear();
  for (ItemData& row : cleared.items) {
    stow(row, cleared);
    // The result of the search is used unchecked, so the starting items must have a row for every
    // item in the save.
    refill(row, *std::ranges::find(atStart, row.itemList, &ItemData::itemList), cleared);
  }
}

}  // namespace VYR2
