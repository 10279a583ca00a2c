#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class DialogWindow;

// Fills a facility panel of the ship scene with a row for each of the crew.
void buildBuddyPanel(Object& panel, Ref<DialogWindow> dialog);

}  // namespace VYR2
