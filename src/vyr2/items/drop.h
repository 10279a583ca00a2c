#pragma once

#include "platform/scene/scene.h"
#include "vyr2/items/item_list.h"

namespace VYR2 {

// A row of a creature's or a vein's drop table.
struct Drop {
  Template dropItem;
  int dropProbability = 0;         // percent
  ItemList kind = ItemList::None;  // what a copy of `dropItem` gives
};

// One roll of 1 to 100 against the running sum of the rows; null if they fall short of it.
const Drop* rollDrop(const std::vector<Drop>& drops);

}  // namespace VYR2
