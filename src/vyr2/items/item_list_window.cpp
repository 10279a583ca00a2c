/*
 * Runs the bag page, from a tap on a slot to the use or dumping of its item. A slot's `Push` opens
 * a popup whose two actions lead to `use` and `dump`; these act at once or pass the row on to a
 * further window. `ButtonSetting` deals the bag's rows out to the slots again after a change, so a
 * slot's item may differ from one call to the next.
 */
#include "vyr2/items/item_list_window.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/language.h"
#include "platform/ui/label.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/items/item_display.h"
#include "vyr2/items/item_effects.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/popup_manager.h"

namespace VYR2 {
namespace {

constexpr float spraySeconds = 2;

}  // namespace

// Draws from `itemData`, so a filled slot needs its row before this call.
void ItemButton::Setting(State newState) {
  state = newState;
  if (state == State::available_None) return cell->clear();
  cell->show(stackOf(itemData.itemList, std::to_string(itemData.inventoryCount)));
}

void ItemButton::Push() {
  SEController::SetSE(Sound::Tap);
  // An emptied slot still holds its former row, so the state decides here and not `itemData`.
  if (state == State::available_None) return popup->DeleteData();
  popup->focus(cell);
  // The actions run when the popup's buttons are pushed, and they read the slot's `itemData` at
  // that moment.
  popup->ShowPopup(ItemManager::GetItemDataBase(itemData.itemList), {tr("つかう", "Use"), [this] { use(); }},
                   {tr("すてる", "Dump"), [this] { dump(); }}, popupAnchor->position().xy(), buttonPos);
}

void ItemButton::use() {
  using Mode = BatteryUseWindow::Mode;
  SEController::SetSE(Sound::Open);
  const bool pack = isBatteryPack(itemData.itemList);
  // The camp is asked about before the buggy, so a player who is near both is offered the camp.
  // With neither at hand there is no choice to make, and the pack goes straight to the suit.
  if (pack && GameManager::contactSimpleBaseCamp) {
    popup->ShowBatteryUseWindow(itemData, Mode::MeAndSimpleBaseCamp);
  } else if (pack && buggyIsAtHand()) {
    popup->ShowBatteryUseWindow(itemData, Mode::MeAndBattery);
  } else {
    itemListWindow->UseItem(itemData);
  }
}

void ItemButton::dump() {
  SEController::SetSE(Sound::Open);
  // A single unit is dumped without asking how many. The throw window redraws the page itself when
  // it finishes, while the direct way has to do so below.
  if (itemData.inventoryCount > 1) return popup->ShowThrowWindow(itemData);
  ItemManager::ThrowBagItem(itemData.itemList, 1);
  itemListWindow->ButtonSetting();
}

void ItemListWindow::ButtonSetting() {
  const std::vector<ItemData> rows = ItemManager::GetBagItemDatas();
  for (size_t i = 0; i < itemButtons.size(); ++i) {
    // Row i goes to slot i, and slots past the last row are cleared. With 3 rows and 10 slots,
    // slots 0 to 2 are filled and 3 to 9 are empty.
    if (i < rows.size()) itemButtons[i]->itemData = rows[i];
    itemButtons[i]->Setting(i < rows.size() ? ItemButton::State::available
                                            : ItemButton::State::available_None);
  }
  weightGauge.show(GameManager::bagWeight, ItemManager::weightLimit());
  slotCountText->text = fmt::format("{} / {}", rows.size(), GameManager::MAXBagSpace);
}

void ItemListWindow::UseItem(const ItemData& row) {
  // The spray is kept apart because it acts on the field and closes the menu; `consume` has no
  // branch for it.
  row.itemList == ItemList::InsectSpray ? spray() : consume(row.itemList);
  ButtonSetting();
}

void ItemListWindow::spray() {
  SEController::SetSE(Sound::Spray);
  GameManager::insectSprayFlag = true;
  // Decides whether the effect shows on the buggy or on the player.
  const bool riding = GameManager::playerIsRiding();
  (riding ? GameManager::targetBuggy->sprayEffect : GameManager::targetPlayer->sprayEffect)->setActive(true);
  after(spraySeconds, [this] { HideSpray(); });
  GameManager::menu->CloseMenu_NoSound();
  ItemManager::ThrowBagItem(ItemList::InsectSpray, 1);
}

// Hides both effects, because the player may have boarded or left the buggy since the spray began.
void ItemListWindow::HideSpray() {
  GameManager::targetPlayer->sprayEffect->setActive(false);
  GameManager::targetBuggy->sprayEffect->setActive(false);
}

// Leaving the page also closes its popups, which refer to slots that are no longer shown.
void ItemListWindow::onDisable() { popup->closeAll(); }

}  // namespace VYR2
