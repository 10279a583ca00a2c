/*
 * Declares the builder of the warp dialog, with warpCanvas as a forward declaration.
 */
#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

class warpCanvas;

Ref<warpCanvas> buildWarpDialog();

}  // namespace VYR1
