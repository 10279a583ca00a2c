#pragma once

#include "vyr2/story/event_manager.h"

namespace VYR2 {

// A scene's interpreter, with its quote window, its choice window and its caption.
// All three lie over the fade, so that a script can speak on black.
Ref<EventManager> buildScriptPlayer(QuoteWindowType type, Ref<Fade> fade);

}  // namespace VYR2
