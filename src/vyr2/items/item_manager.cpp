/*
 * Changes the counts of items in the bag and the chest, and keeps the two display orders and the
 * running bag weight in step with them. Most operations go through small helpers that take from or
 * put into one place. The helpers save nothing, so that an operation can combine several and save
 * once at its end. AddToolItem and UseToolItem bypass them and change a count without touching
 * weight or order. The state lives in GameManager, and save writes the rows and orders but not the
 * weight.
 */
#include "vyr2/items/item_manager.h"

#include "common/save_data.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"

// The operations that change something. The questions are in item_queries.cpp.
namespace VYR2 {
namespace {

// Adds a row if the kind has none. The reference holds only until the next row is added, since the
// vector may then move its rows.
ItemData& rowOf(ItemList kind) {
  const auto found = std::ranges::find(GameManager::items, kind, &ItemData::itemList);
  return found != GameManager::items.end() ? *found : GameManager::items.emplace_back(ItemData{kind});
}

// Takes up to `wanted` from a count, and the kind off its display order with the last unit.
int take(int& count, int wanted, ItemList kind, std::vector<ItemList>& order) {
  // A wish for 5 of 3 takes 3, and a negative one takes 0, so the count cannot fall below zero.
  const int taken = std::clamp(wanted, 0, count);
  count -= taken;
  if (count == 0) ItemManager::RemoveItemList(kind, order);
  return taken;
}

int takeFromBag(ItemList kind, int wanted) {
  const int taken = take(rowOf(kind).inventoryCount, wanted, kind, GameManager::haveItemList);
  ItemManager::SetBagWitght(kind, -taken);
  return taken;
}

int takeFromChest(ItemList kind, int wanted) {
  return take(rowOf(kind).stockCount, wanted, kind, GameManager::stockItemList);
}

void putInBag(ItemList kind, int count) {
  rowOf(kind).inventoryCount += count;
  ItemManager::SetBagWitght(kind, count);
  ItemManager::SetItemList(kind, GameManager::haveItemList);
}

void putInChest(ItemList kind, int count) {
  rowOf(kind).stockCount += count;
  ItemManager::SetItemList(kind, GameManager::stockItemList);
}

bool isNormal(ItemList kind) {
  return ItemManager::GetItemDataBase(kind).itemCategory == ItemCategory::Normal;
}

void rebuildBagOrder() {
  GameManager::haveItemList.clear();
  for (const ItemData& row : GameManager::items) {
    if (row.inventoryCount > 0 && isNormal(row.itemList)) GameManager::haveItemList.push_back(row.itemList);
  }
}

}  // namespace

ItemList ItemManager::AddBagItem(ItemList kind, int count) {
  if (kind == ItemList::Stone) {
    AddToolItem(kind, count);
    return kind;
  }
  if (!CheckBagSpace({kind})) return ItemList::None;
  if (GameManager::bagWeight + GetItemWeight(kind, count) > weightLimit()) return ItemList::None2;
  putInBag(kind, count);
  save();
  return kind;
}

void ItemManager::ThrowBagItem(ItemList kind, int count) {
  takeFromBag(kind, count);
  save();
}

void ItemManager::ThrowBagItemAllCount(ItemList kind) { ThrowBagItem(kind, GetInventoryCount(kind)); }

void ItemManager::AddToolItem(ItemList kind, int count) {
  int& held = rowOf(kind).inventoryCount;
  // A drone is held once, however many are added.
  held = kind == ItemList::Drone ? 1 : held + count;
  save();
}

void ItemManager::UseToolItem(ItemList kind, int count) {
  int& held = rowOf(kind).inventoryCount;
  held = std::max(held - count, 0);
  save();
}

void ItemManager::AddChestItem(ItemList kind, int count) {
  putInChest(kind, count);
  save();
}

void ItemManager::RemoveChestItem(ItemList kind, int count) {
  takeFromChest(kind, count);
  save();
}

void ItemManager::RemoveChestItemAllCount(ItemList kind) { RemoveChestItem(kind, GetStockCount(kind)); }

void ItemManager::UseItem(const std::vector<UseItemList>& requests) {
  // The chest covers what the bag could not: for 5 with 3 in the bag, the chest gives 2. A
  // shortfall in both is not reported, so the caller must check first, as CreateButton does.
  for (const auto [kind, count] : requests) takeFromChest(kind, count - takeFromBag(kind, count));
  save();
}

void ItemManager::moveToChest(const std::vector<UseItemList>& requests) {
  for (const auto [kind, count] : requests) putInChest(kind, takeFromBag(kind, count));
  // Counted afresh from the rows, because SetBagWitght clamps to the limit: a bag at 120 with a
  // limit of 100 that gives up 5 would read 100, not 115.
  GameManager::bagWeight = GetBagWeight();
  save();
}

void ItemManager::moveToBag(const std::vector<UseItemList>& requests) {
  for (const auto [kind, count] : requests) putInBag(kind, takeFromChest(kind, count));
  save();
}

void ItemManager::exchange(const std::vector<UseItemList>& costs, UseItemList productForChest) {
  // The product goes in first because UseItem saves, and that one save must hold both sides.
  putInChest(productForChest.itemList, productForChest.count);
  UseItem(costs);
}

void ItemManager::InitializeItemData() {
  GameManager::items = startingItems();
  rebuildBagOrder();
  GameManager::stockItemList.clear();
  for (const ItemData& row : GameManager::items) {
    if (row.stockCount > 0) SetItemList(row.itemList, GameManager::stockItemList);
  }
  save();
}

void ItemManager::LostBagItems() {
  for (ItemData& row : GameManager::items) {
    // Normal kinds are lost except Itai; of the rest only Stone goes, so weapons and other tools
    // stay.
    const bool lost =
        isNormal(row.itemList) ? row.itemList != ItemList::Itai : row.itemList == ItemList::Stone;
    if (lost) row.inventoryCount = 0;
  }
  rebuildBagOrder();
  GameManager::bagWeight = GetBagWeight();
  save();
}

void ItemManager::save() {
  SaveData::SetList(SaveKey::itemData, GameManager::items);
  SaveData::SetList(SaveKey::haveItemList, GameManager::haveItemList);
  SaveData::SetList(SaveKey::stockItemList, GameManager::stockItemList);
  SaveData::Save();
}

void ItemManager::SetItemList(ItemList kind, std::vector<ItemList>& order) {
  // Stone is kept out of the orders, and a kind already listed keeps its place.
  if (kind != ItemList::Stone && std::ranges::find(order, kind) == order.end()) order.push_back(kind);
}

void ItemManager::RemoveItemList(ItemList kind, std::vector<ItemList>& order) { std::erase(order, kind); }

void ItemManager::SetBagWitght(ItemList kind, int count) {
  if (count == 0) return;
  GameManager::bagWeight = std::clamp(GameManager::bagWeight + GetItemWeight(kind, count), 0, weightLimit());
}

}  // namespace VYR2
