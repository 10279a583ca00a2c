/*
 * Applies the consumables to the suit's battery, the buggy's battery, life and the climate
 * protections. Each function first refuses if the gauge is full, except for drinks, then changes
 * and saves the gauge, and last calls useItem, which takes the piece from the bag. A refusal
 * therefore costs nothing.
 */
#include "vyr1/items/item_effects.h"

#include "common/language.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/ui/image.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/item_display.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/temperature.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr int foodLife = 60;

struct Charge {
  int suit;
  float buggy;  // a share of its battery
};

Charge chargeOf(ItemId pack) {
  switch (itemlist::of(pack).materialEffect()) {
    case MaterialEffect::PackL:
      return {160, 1};
    case MaterialEffect::PackM:
      return {80, 0.8f};
    // Any pack that is neither L nor M counts as the smallest.
    default:
      return {40, 0.6f};
  }
}

// Removes one piece, the default count of itemupdate, which also saves the item table.
void useItem(ItemId id, setSE::Request sound) {
  setSE::SE(sound);
  Inventory::itemupdate(id, Inventory::Change::Remove);
}

}  // namespace

bool chargeSuit(ItemId pack, const AlertBox& alert) {
  if (battery::Battery >= battery::maxbattery) {
    refuse(alert, tr("バッテリーは満タンです。", "The battery is full"));
    return false;
  }
  battery::instance->BatteryRC(chargeOf(pack).suit);
  battery::save();
  useItem(pack, setSE::Charge);
  return true;
}

bool chargeBuggy(ItemId pack, const AlertBox& alert) {
  // Only a full battery refuses, so a pack used at 0.9 is spent whole.
  if (buggy::buggybattery >= 1) {
    refuse(alert, tr("バギーの充電は満タンです。", "Charging of the buggy is full"));
    return false;
  }
  buggy::BatteryRC(chargeOf(pack).buggy);
  buggy::saveBattery();
  useItem(pack, setSE::Charge);
  return true;
}

void eat(ItemId food, const AlertBox& alert) {
  if (HP::hp >= HP::maxHP) return refuse(alert, tr("ライフは満タンです。", "Life is full"));
  HP::instance->RC(foodLife);
  HP::save();
  useItem(food, setSE::Heal);
}

// The marks are named after the drink, the protections after the climate: a cold drink wards off heat.
void drink(ItemId id) {
  // Whatever is not a BlueDrink is taken for a hot drink, so callers must pass only drinks.
  const bool againstHeat = itemlist::of(id).materialEffect() == MaterialEffect::BlueDrink;
  (againstHeat ? SystemScript::koukaTime_hot : SystemScript::koukaTime_cold) = ondo::drinkSeconds;
  (againstHeat ? SystemScript::koukaFlag_hot : SystemScript::koukaFlag_cold) = true;
  const Ref<Image> mark = againstHeat ? ondo::instance->coldDrink : ondo::instance->hotDrink;
  mark->object().setActive(true);
  // Drawn full again to match the renewed time, also when a protection was still running.
  mark->fillAmount = 1;
  ondo::SaveOndo();
  useItem(id, setSE::Drink);
}

}  // namespace VYR1
