#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class DeviceGoalTab;

// Its reward window goes onto `window`, over the tabs.
Ref<DeviceGoalTab> buildGoalPage(Object& page, Object& window);

}  // namespace VYR2
