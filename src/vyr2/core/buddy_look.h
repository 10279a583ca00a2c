#pragma once

#include <string>

#include "platform/render/picture.h"
#include "vyr2/core/game_state.h"

namespace VYR2 {

// From content/vyr2/buddies.yaml. `Buddy::None` has a name but no portrait.
std::string buddyName(Buddy buddy);
Picture buddyPortrait(Buddy buddy);

}  // namespace VYR2
