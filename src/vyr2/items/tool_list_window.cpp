/*
 * Fills a grid with the player's tools and turns a push into an offer to use one. ButtonSetting()
 * gives each button a row and a state, and Push() uses the state and the item to choose what the
 * popup shows. The popup's action equips a weapon or goes back to ToolListWindow, which opens the
 * device, a record or the drone window, or places a camp after a question.
 */
#include "vyr2/items/tool_list_window.h"

#include "common/language.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/actors/weapon_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/items/item_display.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/popup_manager.h"
#include "vyr2/items/refusal.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/records.h"

namespace VYR2 {
namespace {

// The effect is tested before the category, so a weapon with effectID 0 counts as unavailable.
ToolButton::State stateOf(const ItemData& row) {
  const ItemDataBase& item = ItemManager::GetItemDataBase(row.itemList);
  if (item.effectID == 0) return ToolButton::State::unavailable;
  return item.itemCategory == ItemCategory::Weapon ? ToolButton::State::available_Weapon
                                                   : ToolButton::State::available;
}

void equip(ItemList weapon) {
  SEController::SetSE(Sound::Open);
  GameManager::targetPlayer->weaponManager->WeaponButton(static_cast<int>(weapon));
}

void leaveForDevice() {
  GameManager::menu->CloseMenu();
  SEController::SetSE(Sound::Device);
}

}  // namespace

void ToolButton::Setting(State newState) {
  state = newState;
  // Returns before itemData is read, because ButtonSetting() leaves the previous row in buttons
  // that no longer have one.
  if (state == State::available_None) return cell->clear();
  const int count = itemData.inventoryCount;
  cell->show(stackOf(itemData.itemList, count > 1 ? std::to_string(count) : ""));
}

void ToolButton::Push() {
  SEController::SetSE(Sound::Tap);
  if (state == State::available_None) return popup->DeleteData();
  if (state == State::unavailable) {
    popup->HidePopup();
    popup->ShowToolData(ItemManager::GetItemDataBase(itemData.itemList));
  } else if (state == State::available_Weapon) {
    offer(tr("装備", "Equip"), [this] { equip(itemData.itemList); });
  } else if (itemData.itemList == ItemList::SmallBaseCamp) {
    offer(tr("設置", "Put"), [this] { toolListWindow->askToPlaceCamp(); });
  } else {
    offer(tr("つかう", "Use"), [this] { toolListWindow->UseItem(itemData); });
  }
  popup->focus(cell);
}

void ToolButton::offer(std::string title, Action action) {
  popup->ShowPopup(ItemManager::GetItemDataBase(itemData.itemList), {std::move(title), std::move(action)}, {},
                   popupAnchor->position().xy(), buttonPos);
}

// With 3 rows and 8 buttons, the last 5 are cleared; rows beyond the number of buttons are not
// shown.
void ToolListWindow::ButtonSetting() {
  const std::vector<ItemData> rows = ItemManager::GetToolItemDatas();
  for (size_t i = 0; i < toolButtons.size(); ++i) {
    if (i < rows.size()) toolButtons[i]->itemData = rows[i];
    toolButtons[i]->Setting(i < rows.size() ? stateOf(rows[i]) : ToolButton::State::available_None);
  }
}

void ToolListWindow::UseItem(const ItemData& row) {
  if (row.itemList == ItemList::Device) {
    leaveForDevice();
    GameManager::device->StartUpDevice();
  } else if (row.itemList == ItemList::RecordCopy || row.itemList == ItemList::MonsterRecord) {
    leaveForDevice();
    viewRecord(row.itemList);
  } else {
    SEController::SetSE(Sound::Open);
    if (row.itemList == ItemList::Drone) droneWindow->setActive(true);
  }
}

void ToolListWindow::askToPlaceCamp() {
  SEController::SetSE(Sound::Open);
  if (!buggyIsAtHand()) return tell("簡易拠点が近くにないため設置できません。");
  GameManager::dialog->ask("簡易拠点を設置しますか？", [this] { PutSimpleBaseCamp(); });
}

// Runs once the player has agreed. The objection is asked for at this point, just before placing,
// and an empty string means that there is none. The grid is refilled afterwards to show the
// inventory as placing has left it.
void ToolListWindow::PutSimpleBaseCamp() {
  if (const std::string objection = objectionToCamp(); !objection.empty()) return tell(objection);
  placeCamp();
  ButtonSetting();
  DeviceController::GoalClear(ClearConditionList::SetSimpleBaseCamp, true);
}

// The popup's actions refer to this window and its buttons, so it is closed along with them.
void ToolListWindow::onDisable() {
  popup->closeAll();
  droneWindow->setActive(false);
}

}  // namespace VYR2
