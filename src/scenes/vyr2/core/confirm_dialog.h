#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class DialogWindow;

// Hidden, on a canvas of its own.
Ref<DialogWindow> buildConfirmDialog();

}  // namespace VYR2
