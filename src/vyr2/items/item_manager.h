#pragma once

#include "vyr2/items/item_data.h"

namespace VYR2 {

// The one place that changes what the player owns: `GameManager::items`, the two display orders and the
// bag weight. Whatever changes a count saves at once.
class ItemManager {
 public:
  struct UseItemList {
    ItemList itemList;
    int count;
  };

  // A blank record for a value that is no kind.
  static const ItemDataBase& GetItemDataBase(ItemList kind);

  // Gives the kind, or else `None` (no free slot) or `None2` (too heavy) and changes nothing.
  static ItemList AddBagItem(ItemList kind, int count);
  static void ThrowBagItem(ItemList kind, int count);
  static void UseBagItem(ItemList kind, int count) { ThrowBagItem(kind, count); }
  static void ThrowBagItemAllCount(ItemList kind);
  // For weapons and tools, which take no slot.
  static void AddToolItem(ItemList kind, int count);
  static void UseToolItem(ItemList kind, int count);
  static void AddChestItem(ItemList kind, int count);
  static void RemoveChestItem(ItemList kind, int count);
  static void RemoveChestItemAllCount(ItemList kind);
  // Spends from the bag first, then from the chest.
  static void UseItem(const std::vector<UseItemList>& requests);

  // These do several things in one save, so that no crash can lose or double an item. The moves take no
  // more than is there, and leave the bag's limits to the caller.
  static void moveToChest(const std::vector<UseItemList>& requests);
  static void moveToBag(const std::vector<UseItemList>& requests);
  static void exchange(const std::vector<UseItemList>& costs, UseItemList productForChest);

  static void InitializeItemData();
  // The loss of a game over.
  static void LostBagItems();
  // One row for each kind, from saved rows that may be missing, repeated or out of range.
  static std::vector<ItemData> soundRows(const std::vector<ItemData>& saved);

  // Writes the rows and both orders, and the file.
  static void save();
  // These three do not save.
  static void SetItemList(ItemList kind, std::vector<ItemList>& order);
  static void RemoveItemList(ItemList kind, std::vector<ItemList>& order);
  static void SetBagWitght(ItemList kind, int count);

  // Whether each listed kind that the bag lacks would find a free slot.
  static bool CheckBagSpace(const std::vector<ItemList>& kinds);
  // With Anik's help, if he follows.
  static int weightLimit();
  // Never negative, though the bag can be over its limit once Anik has left.
  static int freeWeight();
  // How many more of a kind the weight limit allows.
  static int unitsThatFit(ItemList kind);

  static int GetItemWeight(ItemList kind, int count = 1);
  static int GetBagWeight();
  static int GetInventoryCount(ItemList kind);
  static int GetStockCount(ItemList kind);
  static int GetItemHaveCount(ItemList kind);
  static int GetAllInventoryCount();
  static int GetAllStockCount();
  static int GetBagItemKindCount();
  static int GetToolItemKindCount();

  // What the grids show, in their order.
  static std::vector<ItemData> GetBagItemDatas();
  static std::vector<ItemData> GetToolItemDatas();
  static std::vector<ItemData> GetChestItemDatas(bool addSimpleBaseCamp);
};

}  // namespace VYR2
