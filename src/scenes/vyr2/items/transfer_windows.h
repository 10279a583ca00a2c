#pragma once

#include "platform/scene/scene.h"

namespace VYR2 {

class SimpleBaseCampItemSend;

// Both start hidden.
Object& buildDroneWindow(Object& canvas);
Ref<SimpleBaseCampItemSend> buildCampTransferWindow(Object& parent, Action onClose);

}  // namespace VYR2
