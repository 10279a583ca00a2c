#pragma once

#include "common/item_grid.h"
#include "vyr2/items/item_count_windows.h"

namespace VYR2 {

// The detail panes of the bag and tool pages, the popup with an item's actions, and the two windows that
// those actions open.
class PopupManager : public Component {
 public:
  struct Choice {
    std::string title;
    Action action;
  };

  ItemDetails itemDetails, toolDetails;
  Ref<Object> popup, popupBackground;
  Ref<Button> popupButton1, popupButton2;
  Ref<ThrowWindow> throwWindow;
  Ref<BatteryUseWindow> batteryUseWindow;

  // A choice without an action has no button. The popup hangs below `at`, or with `buttonPos` above it.
  void ShowPopup(const ItemDataBase& item, const Choice& first, const Choice& second, Vec2 at, int buttonPos);
  void HidePopup();
  void ShowItemData(const ItemDataBase& item);
  void ShowToolData(const ItemDataBase& item);
  void DeleteData();
  void ShowThrowWindow(const ItemData& row);
  void ShowBatteryUseWindow(const ItemData& row, BatteryUseWindow::Mode mode);
  // When a page goes, so must all that holds a copy of its rows.
  void closeAll();

  // The slot that the details speak of.
  void focus(Ref<ItemCell> cell);

 private:
  void offer(Button& button, const Choice& choice);

  Ref<ItemCell> focused;
};

// Closes the popup at any release. A popup that has just been shown hears none until the next step.
class ItemPopup : public Component {
 public:
  Ref<PopupManager> popupManager;

  void update() override;
};

}  // namespace VYR2
