#pragma once

#include "support/vyr2_game.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/clear_condition_list.h"

namespace VYR2 {

class SimpleBaseCampController;

// A quiet game that owns just the given rows, and the tools of a new game.
class ItemGame : public Vyr2Game {
 public:
  explicit ItemGame(const std::vector<ItemData>& rows = {});

  // One each of twelve materials.
  static std::vector<ItemData> fullSlots();

  // In an area without creatures, on foot or on the buggy.
  void standAt(float x, bool riding = false);
  void board(SpaceShipMode facility);
  // Taps once the control has come to rest.
  void push(const std::string& name);
  void push(std::initializer_list<std::string> names);
  // Opens the menu if need be, and taps the kind's slot.
  void pickInBag(ItemList kind);
  void pickTool(ItemList kind);
  SimpleBaseCampController& placeCamp();

 private:
  void openTab(const std::string& tab);
};

inline int inBag(ItemList kind) { return ItemManager::GetInventoryCount(kind); }
inline int inChest(ItemList kind) { return ItemManager::GetStockCount(kind); }
bool cleared(ClearConditionList goal);

}  // namespace VYR2
