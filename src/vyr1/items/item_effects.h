#pragma once

#include "common/item_grid.h"
#include "vyr1/items/item_table.h"

// What the consumables do. Each takes one piece from the bag and saves, or else says in `alert` why not.
namespace VYR1 {

// True if the pack was used.
bool chargeSuit(ItemId pack, const AlertBox& alert);
bool chargeBuggy(ItemId pack, const AlertBox& alert);
void eat(ItemId food, const AlertBox& alert);
// Never refused: it renews a protection that is still running.
void drink(ItemId id);

}  // namespace VYR1
