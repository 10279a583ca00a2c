/*
 * Gives items, resets them and loads ready-made sets of them. A gift goes through ItemManager to
 * the place that suits its kind. A preset bypasses that: it replaces the whole table in G, derives
 * the two order lists from it and saves all three.
 */
#include "common/save_data.h"
#include "debug/vyr2_panel.h"
#include "platform/io/content.h"
#include "platform/ui/form_controls.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

void give(ItemList kind, int count) {
  if (kind == ItemList::Stone) {
    ItemManager::AddToolItem(kind, count);
  } else if (kind == ItemList::SmallBaseCamp) {
    ItemManager::AddChestItem(kind, count);
  } else {
    ItemManager::AddBagItem(kind, count);
  }
}

void rebuildOrders() {
  G::haveItemList.clear();
  G::stockItemList.clear();
  for (const ItemData& row : G::items) {
    // The category matters for the bag's list and not for the chest's. A material with 2 in the
    // bag and 3 in the chest enters both.
    const bool material = ItemManager::GetItemDataBase(row.itemList).itemCategory == ItemCategory::Normal;
    if (row.inventoryCount > 0 && material) G::haveItemList.push_back(row.itemList);
    if (row.stockCount > 0) G::stockItemList.push_back(row.itemList);
  }
}

}  // namespace

std::vector<ItemList> DebugPanel::givableItems() {
  using enum ItemList;
  constexpr ItemList unique[] = {Itai, Gun, Knife, Pickel, Device, RecordCopy, MonsterRecord};
  std::vector<ItemList> kinds = enumValues<ItemList>();
  std::erase_if(kinds, [&](ItemList kind) { return !isItemKind(kind) || std::ranges::count(unique, kind); });
  return kinds;
}

void DebugPanel::AddItemButton() {
  const std::optional<int> count = itemNumField.value();
  if (!count) return;
  // The index fits as long as the dropdown was filled from givableItems().
  give(givableItems()[itemDropdown->value()], *count);
  itemDropdown->setValue(0);
  itemNumField.set(1);
}

void DebugPanel::ResetItemList() { ItemManager::InitializeItemData(); }

void DebugPanel::loadPreset(int preset) {
  // Kinds that the preset does not name keep their starting counts.
  G::items = startingItems();
  for (const auto& [name, counts] :
       Content::load("content/vyr2/debug_presets.yaml").items()[preset].entries()) {
    const auto kind = counts.key().as<ItemList>();
    // The bag's count comes first: 2 and 5 mean 2 in the bag and 5 in the chest. The kind needs a
    // row in startingItems(), since that row is overwritten in place.
    const auto bagAndChest = counts.as<std::vector<int>>();
    *std::ranges::find(G::items, kind, &ItemData::itemList) = {kind, bagAndChest.at(0), bagAndChest.at(1)};
  }
  rebuildOrders();
  SaveData::SetList(SaveKey::itemData, G::items);
  SaveData::SetList(SaveKey::haveItemList, G::haveItemList);
  SaveData::SetList(SaveKey::stockItemList, G::stockItemList);
  SaveData::Save();
}

}  // namespace VYR2
