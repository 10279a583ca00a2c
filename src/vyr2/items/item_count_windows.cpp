/*
 * Runs the small windows that ask about one bag row: how many units to dump, or what a battery
 * pack should charge. `open` copies the row in and shows the window, a button acts on that copy,
 * and `finish` hides the window and redraws the bag page behind it. A refused charge skips
 * `finish`, so the window stays open for another choice.
 */
#include "vyr2/items/item_count_windows.h"

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_effects.h"
#include "vyr2/items/item_list_window.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {

void BagRowWindow::open(const ItemData& row) {
  const ItemDataBase& item = ItemManager::GetItemDataBase(row.itemList);
  itemData = row;
  itemImage->picture = item.itemSprite;
  itemNameText->text = item.name();
  itemCountText->text = std::to_string(row.inventoryCount);
  // Comes last, so that the window appears with its new row already filled in.
  object().setActive(true);
}

void BagRowWindow::finish() {
  object().setActive(false);
  itemListWindow->ButtonSetting();
}

void ThrowWindow::stepTo(int wanted) {
  SEController::SetSE(Sound::Tap);
  // With 5 units, minus stays at 1 and plus stays at 5. The row must hold at least one unit, since
  // `std::clamp` needs a lower bound that is not above the upper.
  setCount(std::clamp(wanted, 1, itemData.inventoryCount));
}

void ThrowWindow::setCount(int value) {
  count = value;
  countInputField->text = std::to_string(count);
}

void ThrowWindow::CancelButton() {
  SEController::SetSE(Sound::Back);
  finish();
}

void ThrowWindow::ThrowButton() {
  SEController::SetSE(Sound::Confirm);
  ItemManager::ThrowBagItem(itemData.itemList, count);
  finish();
}

void BatteryUseWindow::onEnable() {
  // Reads `mode` when the window is enabled, so `mode` has to be set before `open`.
  buggyButton->setActive(mode == Mode::MeAndBattery);
  simpleBaseCampButton->setActive(mode == Mode::MeAndSimpleBaseCamp);
}

void BatteryUseWindow::ToMe() {
  if (chargeSuit(itemData.itemList)) finish();
}

void BatteryUseWindow::ToBuggy() {
  if (chargeBuggy(itemData.itemList)) finish();
}

void BatteryUseWindow::ToSimpleBaseCamp() {
  const Ref<SimpleBaseCampController> camp = GameManager::contactSimpleBaseCamp;
  // The player may no longer touch a camp, in which case the button does nothing.
  if (camp && chargeCamp(itemData.itemList, *camp)) finish();
}

void BatteryUseWindow::CloseButton() {
  SEController::SetSE(Sound::Back);
  finish();
}

}  // namespace VYR2
