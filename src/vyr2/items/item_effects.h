#pragma once

#include "vyr2/items/item_list.h"

// What the bag's consumables do. Each spends one unit, or else refuses with a dialog; a refused charge
// gives false.
namespace VYR2 {

class SimpleBaseCampController;

bool isBatteryPack(ItemList kind);
bool hasBatteryPack();
bool chargeSuit(ItemList pack);
bool chargeBuggy(ItemList pack);
bool chargeCamp(ItemList pack, SimpleBaseCampController& camp);
// Any consumable but the spray, on the player himself.
void consume(ItemList kind);

}  // namespace VYR2
