#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

// Fills a panel of the facility scene; its result popup goes on `canvas`.
void buildUpgradePanel(Object& panel, Object& canvas);

}  // namespace VYR1
