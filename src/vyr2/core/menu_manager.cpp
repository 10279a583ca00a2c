/*
 * Opens and closes the field menu, switches its tabs and resets the buggy's place after a
 * question. The menu button acts as a toggle between `Main` and `MenuOpen`, and does not open or
 * close the menu in other states. The ways of closing build on each other: with sound, without
 * sound, and without a change of state.
 */
#include "vyr2/core/menu_manager.h"

#include "platform/ui/button.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/next_area.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/popup_manager.h"

namespace VYR2 {

using G = GameManager;

void MenuManager::MenuButtonTap() {
  buggyResetButton->setActive(false);
  if (G::gameState == GameState::MenuOpen) {
    CloseMenu();
  } else if (G::gameState == GameState::Main) {
    G::bagWeight = ItemManager::GetBagWeight();
    open();
  }
}

void MenuManager::OpenItemWindow() {
  selectTab(bagTab);
  open();
}

void MenuManager::open() {
  SEController::SetSE(Sound::PickUp);
  G::gameState = GameState::MenuOpen;
  menuWindow->setActive(true);
}

void MenuManager::MenuTabButtonTap(int menuType) {
  SEController::SetSE(Sound::Tap);
  selectTab(menuType);
}

// Selects one tab and deselects the rest in the same pass, so two pages are never left open
// together. A number outside the list hides them all.
void MenuManager::selectTab(int menuType) {
  for (int i = 0; i < std::ssize(menuButtons); ++i) {
    const auto& [button, window] = menuButtons[i];
    button->selected = i == menuType;
    button->object().size = button->selected ? selectedTabSize : tabSize;
    window->setActive(button->selected);
  }
}

void MenuManager::CloseMenu() {
  SEController::SetSE(Sound::Back);
  CloseMenu_NoSound();
}

void MenuManager::CloseMenu_NoSound() {
  CloseGameOver();
  G::gameState = GameState::Main;
}

void MenuManager::CloseGameOver() {
  menuWindow->setActive(false);
  popup->DeleteData();
}

void MenuManager::BuggyResetButton() {
  SEController::SetSE(Sound::Open);
  G::dialog->ask(
      tr("バギーの位置を、現在のエリアでリセットしますか？", "Bring the buggy to the entrance of this area?"),
      bind(Ref(this), &MenuManager::resetBuggy));
}

const MoveAreaData* MenuManager::entryOfCurrentArea() const {
  const auto entry = std::ranges::find(moveAreaDatas, G::area, &MoveAreaData::area);
  return entry == moveAreaDatas.end() ? nullptr : &*entry;
}

void MenuManager::resetBuggy() {
  // The pin lies in the empty lane two rows below the area's own.
  constexpr int pinRowOrigin = 126;
  const MoveAreaData* entry = entryOfCurrentArea();
  if (!entry) return;
  // `nextArea` here is the exit that leads into the current area, so its arrival point lies in
  // this area.
  if (entry->arrow() != Exit::None) entry->nextArea->MoveBuggy();
  // The old pin is destroyed before the new one is asked for, or it would stay on the map.
  if (G::saveBuggyStatus.pin) G::saveBuggyStatus.pin->destroy();
  const MapPointData& cell = entry->mapPointer->mapPointData;
  // The pin's rows run against the cell's: a cell with `pointY` 30 puts the pin at 126 - 30 = 96.
  G::saveBuggyStatus.pinPosition = {static_cast<float>(cell.pointX),
                                    static_cast<float>(pinRowOrigin - cell.pointY)};
  G::targetBuggy->CreateMapPin();
}

Exit MoveAreaData::arrow() const {
  const std::string& tag = nextArea->object().child(0).tag;
  for (Exit side : {Exit::Left, Exit::Right, Exit::Back, Exit::Front}) {
    if (tag == arrowTag(side)) return side;
  }
  return Exit::None;
}

}  // namespace VYR2
