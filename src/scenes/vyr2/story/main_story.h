#pragma once

namespace VYR2 {

struct MainScene;

// The main scene's interpreter, all its event points and all that their scripts touch. It comes last.
void buildStory(MainScene& scene);

}  // namespace VYR2
