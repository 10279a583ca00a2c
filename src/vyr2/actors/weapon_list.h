#pragma once

#include "platform/io/enum_names.h"

namespace VYR2 {

// Numbered like the items of the same names; the number is stored.
NAMED_ENUM(WeaponList, Gun = 15, Knife = 16, Stone = 17);

}  // namespace VYR2
