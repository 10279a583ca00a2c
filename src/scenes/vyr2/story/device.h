#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class DeviceController;

// Closed, on a canvas of its own.
Ref<DeviceController> buildDevice();

}  // namespace VYR2
