/*
 * Declares the builder of the status page and its buggy reset button.
 */
#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class MenuManager;

void buildStatusPage(Object& page, Ref<MenuManager> menu);

}  // namespace VYR2
