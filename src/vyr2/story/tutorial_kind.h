#pragma once

#include "platform/io/enum_names.h"

namespace VYR2 {

// A member's name is the key of its seen flag.
NAMED_ENUM(TutorialKind, Tutorial1, Tutorial2, Tutorial3, Tutorial4, Tutorial5, Tutorial6, Tutorial7,
           Tutorial8, Tutorial9, Tutorial10, Tutorial11, Tutorial12, Tutorial13, None = 99);

}  // namespace VYR2
