#pragma once

#include "platform/scene/object.h"
#include "vyr2/items/item_list.h"

namespace VYR2 {

// An item lying in the field. Standing on it for a second takes it.
class Item : public Component {
 public:
  ItemList itemList = ItemList::None;
  int gageValue = 0;

  void onContactStay(Object& other) override;
  void update() override;
  void onDisable() override { stepOff(); }

 private:
  void pickUp();
  void stepOff();

  bool trigger = false;  // stood on in this step
  Ref<Object> shownGauge;
};

}  // namespace VYR2
