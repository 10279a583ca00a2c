#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

class Tutorial;

// "Tutorial", with the window of its pages.
Ref<Tutorial> buildTutorial();
void addTutorialAlerts(Ref<Tutorial> tutorial, Object& player);

}  // namespace VYR1
