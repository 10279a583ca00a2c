// Measures the real app, without a window.

#include <unistd.h>

#include "bench/bench.h"
#include "platform/core/clock.h"

namespace {

std::filesystem::path dataFolder() {
  // The process id keeps runs side by side apart, and gives main the same path to remove that
  // benchGame used.
  return std::filesystem::temp_directory_path() / ("vyr-bench-" + std::to_string(getpid()));
}

}  // namespace

Harness& benchGame() {
  // Built at the first call and never deleted, so its destructor cannot run after main has removed
  // the folder.
  static Harness& game = *new Harness({.dataFolder = dataFolder()});
  return game;
}

void reportRealTimeFactor(benchmark::State& state) {
  // The library multiplies by the iterations and divides by the time: 1,000 steps in half a second
  // give 2,000 times Time::delta.
  state.counters["x_real_time"] = {Time::delta, benchmark::Counter::kIsIterationInvariantRate};
}

void runOnce(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

double threadSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(dataFolder());
}
