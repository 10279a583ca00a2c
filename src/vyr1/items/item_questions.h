#pragma once

#include "vyr1/items/item_display.h"

namespace VYR1 {

// A popup that asks something about one item of the bag. A tap outside it closes it.
class ItemQuestion : public Component {
 public:
  Ref<Image> itemImage;
  Ref<Label> itemName, itemNum;

  void update() override;
  void onDisable() override { cancelCalls(); }

 protected:
  void open(const itemdata& record);
  virtual void rug() { object().setActive(false); }

  itemdata data;
};

// How many to discard. `itemNum` shows how many would stay.
class itemlistpopsuteru : public ItemQuestion {
 public:
  Ref<Label> t1;  // how many go

  void suteruset(const itemdata& record);
  void plus() { adjust(count + 1); }
  void minus() { adjust(count - 1); }
  void max() { adjust(data.Istock); }
  void steru();
  void rug() override;

 private:
  void adjust(int wanted);
  void setCount(int wanted);

  int count = 1;
};

// Whether a battery pack is for the suit or for the buggy.
class itemlistpopuseselect : public ItemQuestion {
 public:
  AlertBox alertWindow;

  void setDesc(const itemdata& record) { open(record); }
  void useMe();
  void useBuggy();
};

}  // namespace VYR1
