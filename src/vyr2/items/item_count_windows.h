#pragma once

#include "common/item_grid.h"
#include "vyr2/items/item_data.h"

namespace VYR2 {

class ItemListWindow;

// A small window over the bag page, about one of its rows.
class BagRowWindow : public Component {
 public:
  ItemData itemData;
  Ref<Image> itemImage;
  Ref<Label> itemNameText, itemCountText;
  Ref<ItemListWindow> itemListWindow;

  void open(const ItemData& row);

 protected:
  void finish();
};

// Asks how many to dump.
class ThrowWindow : public BagRowWindow {
 public:
  Ref<Label> countInputField;

  void MinusButton() { stepTo(count - 1); }
  void PlusButton() { stepTo(count + 1); }
  void MAXButton() { stepTo(itemData.inventoryCount); }
  void CancelButton();
  void ThrowButton();

  void onEnable() override { setCount(1); }

 private:
  void stepTo(int wanted);
  void setCount(int value);

  int count = 1;
};

// Asks what a battery pack should charge.
class BatteryUseWindow : public BagRowWindow {
 public:
  enum class Mode { MeAndBattery, MeAndSimpleBaseCamp };

  Ref<Object> buggyButton, simpleBaseCampButton;
  Mode mode = Mode::MeAndBattery;

  void ToMe();
  void ToBuggy();
  void ToSimpleBaseCamp();
  void CloseButton();

  void onEnable() override;
};

}  // namespace VYR2
