#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class DialogWindow;

// Its save window goes onto `canvas`, over the menu.
void buildSettingsPage(Object& page, Object& canvas, Ref<DialogWindow> dialog);

}  // namespace VYR2
