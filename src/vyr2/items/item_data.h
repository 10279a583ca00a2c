#pragma once

#include "platform/io/json.h"
#include "platform/render/picture.h"
#include "vyr2/items/item_list.h"

namespace VYR2 {

// How many of one kind the player owns.
struct ItemData {
  ItemList itemList = ItemList::None;
  int inventoryCount = 0;  // in the bag
  int stockCount = 0;      // in the chest

  bool operator==(const ItemData&) const = default;
  JSON_FIELDS(itemList, inventoryCount, stockCount);
};

// A row of a window that moves items, and the number of units that it stands for.
struct MoveItemData {
  ItemData itemData;
  int count = 0;
};

// What content/vyr2/items.yaml says of one kind.
struct ItemDataBase {
  ItemList itemList{};
  std::string itemName, itemName_en;
  int weight = 0;
  ItemCategory itemCategory = ItemCategory::Normal;
  int effectID = 0;  // 0: it has no action in the item screens
  std::string itemDesc, itemDesc_en;
  Picture itemSprite;
  int restores = 0;  // life, or for a battery pack the suit's battery

  // In the current language.
  std::string name() const;
  std::string description() const;
};

// Every kind, in the order of `ItemList`.
const std::vector<ItemDataBase>& itemDataBaseList();
// The rows of a new game.
std::vector<ItemData> startingItems();

}  // namespace VYR2
