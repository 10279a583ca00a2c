#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/area_list.h"

class Button;

namespace VYR2 {

class MapPointer;
class NextArea;
class PopupManager;

struct MenuButton {
  Ref<Button> button;
  // The page that the tab shows.
  Ref<Object> window;
};

// An area's entry point: the exit that leads there, and the map cell in which it arrives.
struct MoveAreaData {
  AreaList area = AreaList::BaseCamp;
  Ref<NextArea> nextArea;
  Ref<MapPointer> mapPointer;

  // By the tag of the first child of the exit.
  Exit arrow() const;
};

// The field menu, and the one place that moves the game between `Main` and `MenuOpen`.
class MenuManager : public Component {
 public:
  static constexpr int bagTab = 0;
  static constexpr Vec2 selectedTabSize{121.81f, 72}, tabSize{108, 72};

  Ref<Object> menuWindow;
  std::vector<MenuButton> menuButtons;
  Ref<PopupManager> popup;
  Ref<Object> buggyResetButton;
  // The areas in which the buggy may be reset.
  std::vector<MoveAreaData> moveAreaDatas;

  void MenuButtonTap();
  // Straight on the bag page, whatever the state.
  void OpenItemWindow();
  void MenuTabButtonTap(int menuType);
  void CloseMenu();
  void CloseMenu_NoSound();
  // Leaves the game state alone.
  void CloseGameOver();
  void BuggyResetButton();

  void selectTab(int menuType);
  // Null where the buggy cannot be reset.
  const MoveAreaData* entryOfCurrentArea() const;

 private:
  void open();
  void resetBuggy();
};

}  // namespace VYR2
