#pragma once

#include "common/item_grid.h"
#include "vyr2/items/item_data.h"

namespace VYR2 {

class ItemListWindow;
class PopupManager;

// What the slots of the bag page and of the tool page have in common.
class SlotButton : public Component {
 public:
  ItemData itemData;
  Ref<ItemCell> cell;
  Ref<PopupManager> popup;
  Ref<Object> popupAnchor;
  int buttonPos = 0;  // not 0: the popup opens above the slot
};

class ItemButton : public SlotButton {
 public:
  enum class State { available, available_None };

  Ref<ItemListWindow> itemListWindow;

  void Setting(State newState);
  void Push();

 private:
  void use();
  void dump();

  State state = State::available_None;
};

// The menu's bag page.
class ItemListWindow : public Component {
 public:
  std::vector<Ref<ItemButton>> itemButtons;
  WeightGauge weightGauge;
  Ref<Label> slotCountText;
  Ref<PopupManager> popup;

  void ButtonSetting();
  void UseItem(const ItemData& row);

  void onEnable() override { ButtonSetting(); }
  void onDisable() override;

 private:
  void spray();
  void HideSpray();
};

}  // namespace VYR2
