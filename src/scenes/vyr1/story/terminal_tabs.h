#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

class tanmatuSelf;

// The own terminal's three tab buttons and their lists.
void buildTerminalTabs(Object& contents, Ref<tanmatuSelf> terminal);

}  // namespace VYR1
