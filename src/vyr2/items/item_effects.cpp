/*
 * Applies the bag's consumables to the suit, the buggy, a camp or the player. `consume` chooses
 * the effect for the player, while the charge functions each serve one target. A full target is
 * refused before anything is spent, so a refusal costs no item. Spending always takes one unit and
 * plays the sound that belongs to the effect.
 */
#include "vyr2/items/item_effects.h"

#include "common/language.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/battery_manager.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/refusal.h"
#include "vyr2/items/simple_base_camp_controller.h"

namespace VYR2 {
namespace {

int restoredBy(ItemList kind) { return ItemManager::GetItemDataBase(kind).restores; }
// The buggy and the camps get half of what a pack gives the suit.
int machineChargeOf(ItemList pack) { return restoredBy(pack) / 2; }

void spend(ItemList kind, Sound sound) {
  SEController::SetSE(sound);
  ItemManager::UseBagItem(kind, 1);
}

// Returns whether the pack was spent, so that the caller charges its target only then.
bool spendPackUnless(bool full, ItemList pack) {
  if (full) {
    refuseWithDialog(tr("バッテリーは満タンです。", "The battery is full"));
  } else {
    spend(pack, Sound::Charge);
  }
  return !full;
}

void heal(ItemList kind) {
  if (GameManager::life >= GameManager::fullLife()) {
    return refuseWithDialog(tr("ライフは満タンです。", "Life is full"));
  }
  LifeManager::RecoverLife(restoredBy(kind));
  spend(kind, Sound::Heal);
}

// `flag` and `time` are the hot or the cold pair in `GameManager`. The time is set and not added
// to, so a second drink restarts the clock: with 10 seconds left, it is back at `maxDrinkTime` and
// not 10 above it.
void drink(ItemList kind, bool& flag, float& time) {
  flag = true;
  time = Default::maxDrinkTime;
  spend(kind, Sound::Drink);
}

}  // namespace

bool isBatteryPack(ItemList kind) {
  return kind == ItemList::BatteryPackL || kind == ItemList::BatteryPackM || kind == ItemList::BatteryPackS;
}

bool hasBatteryPack() {
  return std::ranges::any_of(ItemManager::GetBagItemDatas(), isBatteryPack, &ItemData::itemList);
}

bool chargeSuit(ItemList pack) {
  if (!spendPackUnless(GameManager::battery >= GameManager::fullBattery(), pack)) return false;
  // The pack is already spent here, which does no harm: its strength is looked up by kind and not
  // from the bag.
  BatteryManager::RecoverBattery(restoredBy(pack));
  return true;
}

bool chargeBuggy(ItemList pack) {
  if (!spendPackUnless(GameManager::buggyBattery >= Default::maxBuggyBattery, pack)) return false;
  // The half is an integer division: a pack that restores 25 would give 12.
  BuggyController::RecoverBattery(machineChargeOf(pack));
  return true;
}

bool chargeCamp(ItemList pack, SimpleBaseCampController& camp) {
  if (!spendPackUnless(camp.battery >= Default::maxSimpleBaseCampBattery, pack)) return false;
  camp.RecoverBattery(machineChargeOf(pack));
  return true;
}

// Packs must be tested first. Their `restores` is above 0 too, so the last branch would take them
// for food and heal with them. A kind that restores nothing and has no branch of its own falls
// through, with nothing spent and no dialog.
void consume(ItemList kind) {
  if (isBatteryPack(kind)) {
    chargeSuit(kind);
  } else if (kind == ItemList::BlueDrink) {
    drink(kind, GameManager::coldDrinkingFlag, GameManager::coldDrinkingTime);
  } else if (kind == ItemList::RedDrink) {
    drink(kind, GameManager::hotDrinkingFlag, GameManager::hotDrinkingTime);
  } else if (restoredBy(kind) > 0) {
    heal(kind);
  }
}

}  // namespace VYR2
