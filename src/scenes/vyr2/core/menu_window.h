#pragma once

#include "scenes/vyr2/core/hud.h"

namespace VYR2 {

// The menu button, and the window with its four pages.
Ref<MenuManager> buildMenu(const Hud& hud);

}  // namespace VYR2
