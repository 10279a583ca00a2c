/*
 * Declares a list of slot buttons, each carrying a state and a reference to a window component
 * that sets up its buttons whenever it is enabled. A button starts in available_None and changes
 * state through Setting.
 */
#pragma once

#include "vyr2/items/item_list_window.h"

namespace VYR2 {

class ToolListWindow;

class ToolButton : public SlotButton {
 public:
  enum class State { available, available_Weapon, available_None, unavailable };

  Ref<ToolListWindow> toolListWindow;

  void Setting(State newState);
  void Push();

 private:
  void offer(std::string title, Action action);

  State state = State::available_None;
};

// The menu's page of weapons and tools.
class ToolListWindow : public Component {
 public:
  std::vector<Ref<ToolButton>> toolButtons;
  Ref<Object> droneWindow;
  Ref<PopupManager> popup;

  void ButtonSetting();
  void UseItem(const ItemData& row);
  void askToPlaceCamp();
  void PutSimpleBaseCamp();

  void onEnable() override { ButtonSetting(); }
  void onDisable() override;
};

}  // namespace VYR2
