#pragma once

#include "bench/bench.h"

// Visits each place in turn, drawing a second of play in each, and reports in MB how much more memory the
// app held than before: at most, and at the end.
void measureMemory(benchmark::State& state, int places, const std::function<void(int place)>& enter);
