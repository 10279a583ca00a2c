#pragma once

namespace VYR1 {

// The developer panel of a field scene. It builds nothing unless the game was started with --debug.
void buildDebugPanel();

}  // namespace VYR1
