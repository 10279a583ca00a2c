/*
 * Keeps the owned weapons and the selected one in statics, and redraws the buttons from them every
 * frame. `setweapon` fills the owned flags from `Inventory::other` and then replays the saved
 * choice by the same path as a tap. A selection through `btnset` is saved at once, while `take`
 * changes only the statics.
 */
#include "vyr1/items/weapon_button.h"

#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/sound_players.h"
#include "platform/ui/button.h"
#include "vyr1/items/inventory.h"

namespace VYR1 {
namespace {

using Weapon = weaponbtn::Weapon;

Weapon weaponOf(ItemId id) {
  if (id == ItemId::Gun) return Weapon::Gun;
  if (id == ItemId::Knife) return Weapon::Knife;
  return id == ItemId::Stone ? Weapon::Stone : Weapon::None;
}

// Null for no weapon.
bool* ownedFlag(Weapon weapon) {
  if (weapon == Weapon::Gun) return &weaponbtn::gun;
  if (weapon == Weapon::Knife) return &weaponbtn::knife;
  return weapon == Weapon::Stone ? &weaponbtn::stone : nullptr;
}

// `None` has no flag and so is never owned, which makes `btnset(None)` do nothing.
bool owns(Weapon weapon) { return ownedFlag(weapon) && *ownedFlag(weapon); }

}  // namespace

void weaponbtn::setweapon() {
  for (const itemdata& record : Inventory::other) {
    // Flags are only raised here; one that is already set stays set.
    if (bool* owned = ownedFlag(weaponOf(record.id))) *owned = true;
  }
  // Set before the choice is replayed, so that restoring it makes no tap sound.
  firstSEflag = true;
  switch (Weapon(SaveData::GetInt(KeyHelper::getKey(KEY::initWepon)))) {
    case Weapon::None:
    // With no saved choice the knife is tried; if it is not owned, `btnset` leaves `mode` as it
    // was.
    case Weapon::Knife:
      return weapon2();
    case Weapon::Gun:
      return weapon1();
    default:
      return weapon3();
  }
}

void weaponbtn::weapon3() {
  if (stone) choose(Weapon::Stone);
}

void weaponbtn::choose(Weapon weapon) {
  if (!std::exchange(firstSEflag, false)) setSE::SE(setSE::Tap);
  btnset(weapon);
}

void weaponbtn::btnset(Weapon weapon) {
  if (!owns(weapon)) return;
  mode = weapon;
  SaveData::SetInt(KeyHelper::getKey(KEY::initWepon), static_cast<int>(mode));
  SaveData::Save();
}

void weaponbtn::take(ItemId id) {
  if (bool* owned = ownedFlag(weaponOf(id))) {
    *owned = true;
    // Not written to the save data, so the next `setweapon` goes by the earlier choice.
    mode = weaponOf(id);
  }
}

// Fights, the game over and the menu all change the statics, so the buttons simply follow them.
void weaponbtn::update() {
  // Cleared first, because `show` sets a picture only for a weapon both owned and selected;
  // otherwise the last one would stay.
  armed->picture = {};
  show(*bb1, ItemId::Gun);
  show(*bb2, ItemId::Knife);
  show(*bb3, ItemId::Stone);
}

void weaponbtn::show(Object& button, ItemId id) const {
  const bool owned = owns(weaponOf(id)), selected = mode == weaponOf(id);
  button.setActive(owned);
  button.get<Button>()->selected = selected;
  if (owned && selected) armed->picture = itemlist::icon(id);
}

}  // namespace VYR1
