/*
 * Measures how far the memory of the process grows while the app visits one place after another.
 * The visits run in a forked copy, which hands its figures back through shared memory, so the next
 * benchmark starts without what they loaded.
 */
#include "bench/memory.h"

#include <fstream>

#include "bench/copies.h"
#include "platform/core/clock.h"

namespace {

struct Resident {
  double peak = 0, now = 0;  // in MB
};

Resident resident() {
  std::ifstream status("/proc/self/status");
  Resident memory;
  for (std::string line; std::getline(status, line);) {
    // The kernel gives these in kB, and stod skips the blanks before the number and stops at the
    // unit: 204800 kB reads as 200.
    const auto read = [&](std::string_view key) { return std::stod(line.substr(key.size())) / 1024; };
    if (line.starts_with("VmHWM:")) memory.peak = read("VmHWM:");
    if (line.starts_with("VmRSS:")) memory.now = read("VmRSS:");
  }
  return memory;
}

// In a copy of this process, whose peak starts at what it holds.
Resident visitAll(int places, const std::function<void(int place)>& enter) {
  return inCopies<Resident>(1, [&](Resident& growth) {
    // Writing 5 resets the peak to the present size. The temporary stream closes within this line,
    // so the reset is done before the first reading.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = resident().now;
    for (int place = 0; place < places; ++place) {
      enter(place);
      for (int step = 0; step < Time::stepsPerSecond; ++step) {
        benchGame().wait(1);
        benchGame().draw();
      }
    }
    const Resident after = resident();
    // Both are taken from the same start, so the second can be negative if memory was given back.
    growth = {after.peak - before, after.now - before};
  });
}

}  // namespace

void measureMemory(benchmark::State& state, int places, const std::function<void(int place)>& enter) {
  for (auto _ : state) {
    const Resident growth = visitAll(places, enter);
    state.counters["peak_mb"] = growth.peak;
    state.counters["held_mb"] = growth.now;
  }
}
