#pragma once

#include <vector>

#include "common/item_grid.h"
#include "vyr1/items/item_table.h"

namespace VYR1 {

// The bag: its two lists and its weight, derived from the item table, and the screen that shows them.
class Inventory : public Component {
 public:
  enum class Change { Add = 0, RemoveAll = 1, Remove = 2 };

  static inline int weight = 0;
  // Copies of the materials held, and of the weapons and tools held. Both are empty for a scene's first
  // 0.1 s.
  static inline std::vector<itemdata> Invent, other;
  // Asks the bag screen to redraw.
  static inline bool updateflag = false;
  static void updateitem() { updateflag = true; }

  // Every change of the bag in the field passes through here and is saved. The caller tests the limits.
  static void itemupdate(ItemId id, Change mode, int count = 1);

  WeightGauge slider;
  ItemGrid mainbtn, otherbtn;
  ItemDetails details;
  Ref<Label> stonetext;

  // Drops the marked cell and its texts.
  void namedel() const;

  void itemload();

  Inventory() { order = -9; }
  void start() override;
  void update() override;

 private:
  void redraw();
};

}  // namespace VYR1
