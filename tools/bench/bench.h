#pragma once

#include <benchmark/benchmark.h>

#include "app/harness.h"

// The one app of this process, on a data folder that is removed at exit.
Harness& benchGame();

// Reports how many times faster than real time the steps ran; one iteration is one step.
void reportRealTimeFactor(benchmark::State& state);

// For a benchmark that does its own repeating and reports by counters.
void runOnce(benchmark::internal::Benchmark* benchmark);

// The processor time that this thread has used.
double threadSeconds();
