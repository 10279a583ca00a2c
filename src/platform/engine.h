#pragma once

namespace Engine {

// Advances the game by 1/60 s.
void step();
// Runs the quit handlers, with the scene intact.
void quit();
// Frees every object; no handler runs.
void shutDown();

}  // namespace Engine
