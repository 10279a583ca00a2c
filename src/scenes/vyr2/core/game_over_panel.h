/*
 * Declares the builder of the game over screen and its manager.
 */
#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class GameOverManager;

Ref<GameOverManager> buildGameOverPanel();

}  // namespace VYR2
