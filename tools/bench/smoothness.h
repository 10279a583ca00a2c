#pragma once

#include "bench/bench.h"

// A place to walk up and down in, with the scene loaded.
struct Stroll {
  float left, right;
  float fingerY;  // a height of the screen at which a press only walks
  std::function<Object&()> player;
  // Called before each step, so that he neither tires nor dies.
  std::function<void()> refresh;
};

// Walks, drawing every step, and reports in median steps what 999 in 1,000 steps cost at most,
// and what loading the scene again and drawing it costs.
void measureSmoothness(benchmark::State& state, const Stroll& stroll);
