#pragma once

#include <array>

#include "debug/number_field.h"
#include "vyr2/core/game_state.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/items/item_list.h"

class Dropdown;
class Label;
class Toggle;

namespace VYR2 {

class BatteryManager;
class LifeManager;

// The developer panel of episode 2; the two switches that the game reads are in `VYR2Debug`. Levels, the
// buddy and the game state are set on the live statics only.
class DebugPanel : public Component {
 public:
  // What the dropdowns offer, in their order.
  static std::vector<ItemList> givableItems();
  static std::vector<AreaList> warpAreas();
  // "3.[NAME]" for the third of a list.
  static std::string numbered(size_t index, std::string_view name);

  Ref<Object> debugWindow;
  std::array<Ref<Object>, 3> debugSubWindows;
  std::array<Ref<Button>, 3> pageButtons;
  Ref<Dropdown> itemDropdown, areaDropdown, buddyDropdown;
  NumberField itemNumField, batteryLevelField, lifeLevelField, knifeLevelField, buggyLevelField;
  std::vector<MoveAreaData> moveAreaDatas;
  // In the order of their enums.
  std::vector<Ref<Toggle>> flagToggles, tutorialToggles;
  Ref<Object> eventFlagView;
  std::vector<Ref<Label>> eventFlagTextList;
  Ref<BatteryManager> batteryManager;
  Ref<LifeManager> lifeManager;

  void OpenDebugWindow() { debugWindow->setActive(true); }
  void CloseDebugWindow() { debugWindow->setActive(false); }
  void SetPageButton(int page);

  void AddItemButton();
  void ResetItemList();
  void DebugInitializeItemData() { loadPreset(0); }
  void DebugInitializeItemData2() { loadPreset(1); }
  void DebugInitializeItemData3() { loadPreset(2); }

  void SetBatteryLevel();
  void SetLifeLevel();
  void SetKnifeLevel();
  void SetBuggyLevel();

  void RemoveAllCheck();
  void SetFlagButton();
  void ShowEventFlagView();
  void CloseEventFlagView() { eventFlagView->setActive(false); }
  void RemoveAllCheck_Tutorial();
  void SetTutorialButton();

  void MoveAreaButton();
  void SetBuddyButton();
  void SetSBCButton();
  void EncountBigOctopus();
  void SetGameState_Main();
  void SetGameState_Event();
  void ViewEnding(Ending endNo);
  void SaveData_Auto();
  void DeleteAllData();

  void start() override;
  void onSceneChange() override;

 private:
  void loadPreset(int preset);

  bool wipeOnLeaving_ = false;
};

}  // namespace VYR2
