#pragma once

#include "platform/scene/scene.h"

namespace VYR2 {

// A placed simple base camp.
Template campTemplate();
// The camps' transfer dialogs, with the `SimpleBaseCampWindow`.
void buildCampWindows();

}  // namespace VYR2
