/*
 * Ties the weapon buttons to the choice held in GameManager::weaponMode. Taps and SelectUsable
 * both go through WeaponButton, which sets the mode, saves it and refreshes the highlight and the
 * icon together, while update follows the bag's counts.
 */
#include "vyr2/actors/weapon_manager.h"

#include "common/save_data.h"
#include "platform/ui/button.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

int countInBag(WeaponList weapon) { return ItemManager::GetInventoryCount(static_cast<ItemList>(weapon)); }

bool usable(WeaponList weapon) {
  // The number is checked first because it may name no weapon. Gun and Knife then pass without a
  // look in the bag; a Stone needs a count of at least 1.
  return isValidEnum(weapon) && (weapon != WeaponList::Stone || countInBag(weapon) > 0);
}

}  // namespace

void WeaponManager::start() {
  for (const WeaponStatus& status : weaponStatus) {
    status.button->onClick = [self = Ref(this), weapon = status.weaponList] {
      SEController::SetSE(Sound::Tap);
      self->WeaponButton(static_cast<int>(weapon));
    };
  }
  SelectUsable();
}

void WeaponManager::SelectUsable() {
  WeaponButton(
      static_cast<int>(usable(GameManager::weaponMode) ? GameManager::weaponMode : WeaponList::Knife));
}

void WeaponManager::WeaponButton(int itemID) {
  GameManager::weaponMode = static_cast<WeaponList>(itemID);
  SaveData::SetInt(SaveKey::initWeapon, itemID);
  for (const WeaponStatus& status : weaponStatus) {
    status.button->selected = status.weaponList == GameManager::weaponMode;
    if (status.button->selected) selectedIcon->picture = status.icon;
  }
}

void WeaponManager::update() {
  for (const WeaponStatus& status : weaponStatus) {
    // Without a count label, a button's visibility is left alone here.
    if (!status.countText) continue;
    const int count = countInBag(status.weaponList);
    status.countText->text = std::to_string(count);
    status.button->object().setActive(count > 0);
  }
}

}  // namespace VYR2
