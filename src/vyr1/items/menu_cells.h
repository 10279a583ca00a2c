#pragma once

#include "vyr1/items/inventory.h"

namespace VYR1 {

class itemlistpopbtn;

// What a tap on a cell of the menu does: it shows the item, and offers what can be done with it.
class MenuCell : public Component {
 public:
  int no = 0;
  Ref<Inventory> bag;
  Ref<itemlistpopbtn> pop;

 protected:
  // The cell's record, if it has one; the tap is then heard.
  const itemdata* tapped(const std::vector<itemdata>& records) const;
  void describe(const itemdata& record, const ItemGrid& grid) const;
};

class mainitembtn : public MenuCell {
 public:
  void useset();
};

class otheritembtn : public MenuCell {
 public:
  void useset();
};

}  // namespace VYR1
