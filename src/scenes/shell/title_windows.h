/*
 * Declares the call that builds the windows of the title scene.
 */
#pragma once

#include "platform/scene/ref.h"

class TitleScene;

void buildTitleWindows(Ref<TitleScene> title);
