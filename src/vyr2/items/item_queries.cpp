/*
 * Answers questions about what the player holds, from the rows, orders and limits in GameManager
 * and from the item database, without changing that state. Totals and kind counts run over the
 * rows themselves. The bag and chest lists instead walk a display order and look up the row of
 * each kind, so an order may name a kind whose count is zero without its being shown. The same
 * lookup serves to rebuild a full set of rows from saved ones.
 */
#include "vyr2/core/game_manager.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

// Far above what play can gather, and low enough that no sum of weights overflows.
constexpr int mostOfAKind = 999'999;

// Gives a copy, and for a missing kind a fresh record that is not added to the rows, unlike rowOf
// in item_manager.cpp. Of repeated rows the first counts.
ItemData rowIn(const std::vector<ItemData>& rows, ItemList kind) {
  const auto found = std::ranges::find(rows, kind, &ItemData::itemList);
  return found != rows.end() ? *found : ItemData{kind};
}

ItemCategory categoryOf(const ItemData& row) {
  return ItemManager::GetItemDataBase(row.itemList).itemCategory;
}

template <class Value>
int sumOverRows(Value valueOf) {
  int sum = 0;
  for (const ItemData& row : GameManager::items) sum += valueOf(row);
  return sum;
}

int kindsCarried(ItemCategory category) {
  return sumOverRows(
      [=](const ItemData& row) { return row.inventoryCount > 0 && categoryOf(row) == category; });
}

template <class Test>
std::vector<ItemData> rowsInOrder(const std::vector<ItemList>& order, Test shown) {
  std::vector<ItemData> rows;
  for (ItemList kind : order) {
    const ItemData row = rowIn(GameManager::items, kind);
    if (shown(row)) rows.push_back(row);
  }
  return rows;
}

}  // namespace

const ItemDataBase& ItemManager::GetItemDataBase(ItemList kind) {
  // Static, since the caller gets a reference that must outlive the call.
  static const ItemDataBase blank;
  const auto found = std::ranges::find(itemDataBaseList(), kind, &ItemDataBase::itemList);
  return found != itemDataBaseList().end() ? *found : blank;
}

std::vector<ItemData> ItemManager::soundRows(const std::vector<ItemData>& saved) {
  std::vector<ItemData> rows;
  // Going by the database drops saved kinds it does not know and adds those the save lacks. A
  // saved count of -3 becomes 0.
  for (const ItemDataBase& item : itemDataBaseList()) {
    const ItemData row = rowIn(saved, item.itemList);
    rows.push_back({item.itemList, std::clamp(row.inventoryCount, 0, mostOfAKind),
                    std::clamp(row.stockCount, 0, mostOfAKind)});
  }
  return rows;
}

bool ItemManager::CheckBagSpace(const std::vector<ItemList>& kinds) {
  const auto newKinds =
      std::ranges::count_if(kinds, [](ItemList kind) { return GetInventoryCount(kind) == 0; });
  // With 10 slots, 9 in use and two kinds asked for, one of them carried, 1 free slot meets 1 new
  // kind. A new kind listed twice counts twice.
  return GameManager::MAXBagSpace - GetBagItemKindCount() >= newKinds;
}

int ItemManager::weightLimit() {
  return GameManager::MAXBagWeight +
         (GameManager::followBuddy == Buddy::Anik ? Default::anikAddBagWeight : 0);
}

int ItemManager::freeWeight() { return std::max(weightLimit() - GameManager::bagWeight, 0); }

int ItemManager::unitsThatFit(ItemList kind) {
  const int weight = GetItemWeight(kind);
  // Rounded down: 10 free at 3 each fit 3. A kind of weight 0 gives 0, which also avoids a
  // division by zero.
  return weight > 0 ? freeWeight() / weight : 0;
}

int ItemManager::GetItemWeight(ItemList kind, int count) { return GetItemDataBase(kind).weight * count; }

int ItemManager::GetBagWeight() {
  return sumOverRows([](const ItemData& row) { return GetItemWeight(row.itemList, row.inventoryCount); });
}

int ItemManager::GetInventoryCount(ItemList kind) { return rowIn(GameManager::items, kind).inventoryCount; }
int ItemManager::GetStockCount(ItemList kind) { return rowIn(GameManager::items, kind).stockCount; }
int ItemManager::GetItemHaveCount(ItemList kind) { return GetInventoryCount(kind) + GetStockCount(kind); }

int ItemManager::GetAllInventoryCount() {
  return sumOverRows([](const ItemData& row) { return row.inventoryCount; });
}

int ItemManager::GetAllStockCount() {
  return sumOverRows([](const ItemData& row) { return row.stockCount; });
}

int ItemManager::GetBagItemKindCount() { return kindsCarried(ItemCategory::Normal); }
int ItemManager::GetToolItemKindCount() { return kindsCarried(ItemCategory::Tool); }

std::vector<ItemData> ItemManager::GetBagItemDatas() {
  return rowsInOrder(GameManager::haveItemList, [](const ItemData& row) {
    return row.inventoryCount > 0 && categoryOf(row) == ItemCategory::Normal;
  });
}

std::vector<ItemData> ItemManager::GetToolItemDatas() {
  // These come in the order of the rows, as AddToolItem enters nothing in a display order.
  std::vector<ItemData> rows = GameManager::items;
  std::erase_if(rows, [](const ItemData& row) {
    return row.inventoryCount < 1 || categoryOf(row) == ItemCategory::Normal;
  });
  return rows;
}

std::vector<ItemData> ItemManager::GetChestItemDatas(bool addSimpleBaseCamp) {
  return rowsInOrder(GameManager::stockItemList, [=](const ItemData& row) {
    const bool listedCamp = addSimpleBaseCamp && row.itemList == ItemList::SmallBaseCamp;
    return row.stockCount > 0 && (categoryOf(row) == ItemCategory::Normal || listedCamp);
  });
}

}  // namespace VYR2
