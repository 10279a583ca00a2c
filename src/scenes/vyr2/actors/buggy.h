#pragma once

namespace VYR2 {

struct MainScene;

// After the areas, whose magma it has to know.
void buildBuggy(MainScene& scene);

}  // namespace VYR2
