#pragma once

#include "vyr2/items/item_list.h"

namespace VYR2 {

// Opens the device's record view on the text of `RecordCopy` or `MonsterRecord`.
void viewRecord(ItemList record);

}  // namespace VYR2
