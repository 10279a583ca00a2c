/*
 * Translates item kinds and their data into what the shared grid cells and detail panels show.
 */
#include "vyr2/items/item_display.h"

#include "vyr2/items/item_manager.h"

namespace VYR2 {

// The kind's number serves as the stack's id, and the count is ready-made text.
ItemStack stackOf(ItemList kind, std::string count) {
  return {static_cast<int>(kind), ItemManager::GetItemDataBase(kind).itemSprite, std::move(count)};
}

void showItem(const ItemDetails& details, const ItemDataBase& item, std::string info) {
  details.show(item.itemSprite, item.name(), std::move(info), item.description());
}

// A camp's weight is not even looked up.
std::string weightLine(ItemList kind) {
  return "重さ " +
         (kind == ItemList::SmallBaseCamp ? "??" : std::to_string(ItemManager::GetItemWeight(kind)));
}

}  // namespace VYR2
