#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

class itemdrone;

// Fills a panel of the facility scene.
void buildWarehouse(Object& panel, Object& canvas);
Ref<itemdrone> buildDroneWindow(Object& canvas);

}  // namespace VYR1
