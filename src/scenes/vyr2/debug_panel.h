#pragma once

namespace VYR2 {

struct MainScene;

// Builds nothing unless the game was started with --debug.
void buildDebugPanel(const MainScene& scene);

}  // namespace VYR2
