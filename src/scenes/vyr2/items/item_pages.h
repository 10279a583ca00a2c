#pragma once

#include "platform/scene/scene.h"

namespace VYR2 {

class PopupManager;

// Fills the menu's two item pages (880 x 440 each) and builds the windows that open over them.
Ref<PopupManager> buildItemPages(Object& bagPage, Object& toolPage);

}  // namespace VYR2
