#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class DeviceRecipeTab;
class DeviceTutorialTab;

// The flight order and the crew.
void buildRecordPage(Object& page);
Ref<DeviceTutorialTab> buildTutorialPage(Object& page);
Ref<DeviceRecipeTab> buildRecipePage(Object& page);

}  // namespace VYR2
