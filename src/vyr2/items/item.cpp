/*
 * Fills a gauge while the traveller stands on the item and then takes it. Contact sets `trigger`,
 * and `update` uses it up and advances the count, so a frame without fresh contact resets
 * everything through `stepOff`. The gauge and `GameManager::playerGageValue` are shared with other
 * items, while `gageValue` belongs to this one.
 */
#include "vyr2/items/item.h"

#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/gathering.h"
#include "vyr2/items/item_log.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {

void Item::onContactStay(Object& other) {
  if (!isTraveller(other)) return;
  // Boarding or getting off starts the count anew, on the other gauge.
  if (shownGauge.get() != &gatheringGauge()) stepOff();
  shownGauge = gatheringGauge();
  shownGauge->setActive(GameManager::gameState != GameState::Event);
  trigger = true;
}

void Item::update() {
  if (!std::exchange(trigger, false)) return stepOff();
  // Outside `Main` the count falls to 0, so an interrupted pick-up starts from the beginning.
  if (GameManager::gameState != GameState::Main) {
    GameManager::playerGageValue = gageValue = 0;
  } else if (++gageValue < Default::maxGageValue) {
    // With several items underfoot, the shared gauge shows the one that is furthest along.
    GameManager::playerGageValue = std::max(GameManager::playerGageValue, gageValue);
  } else {
    GameManager::playerGageValue = gageValue = 0;
    pickUp();
  }
}

void Item::pickUp() {
  ItemList result = itemList;
  if (ItemManager::GetItemDataBase(itemList).itemCategory == ItemCategory::Normal) {
    // Gives back the kind itself on success, or one of the `None` outcomes when the bag cannot
    // take it.
    result = ItemManager::AddBagItem(itemList, 1);
  } else {
    ItemManager::AddToolItem(itemList, 1);
  }
  ItemLog::SetLogItem(result);
  // A refused item stays in the field. Its count is already 0, so standing on it longer tries
  // again.
  if (result != itemList) return;

  SEController::SetSE(Sound::PickUp);
  // Comes before `destroy`, because the saved flag is named after the object.
  markGone(SaveKey::itemGetFlag, object());
  object().destroy();
  if (itemList == ItemList::Stone) countStone();
}

// Empties `shownGauge` while hiding it, so further calls do nothing and leave the shared value to
// other items.
void Item::stepOff() {
  if (!shownGauge) return;
  std::exchange(shownGauge, nullptr)->setActive(false);
  GameManager::playerGageValue = gageValue = 0;
}

}  // namespace VYR2
