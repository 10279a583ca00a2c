#pragma once

#include "common/item_grid.h"
#include "vyr2/items/item_data.h"

// Episode 2's items in the shared item widgets.
namespace VYR2 {

ItemStack stackOf(ItemList kind, std::string count);
void showItem(const ItemDetails& details, const ItemDataBase& item, std::string info);
// "重さ 2". A camp, which never enters the bag, has "??".
std::string weightLine(ItemList kind);

}  // namespace VYR2
