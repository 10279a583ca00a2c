#include "bench/memory.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/clock.h"

namespace {

struct Resident {
  double peak = 0, now = 0;  // in MB
};

Resident resident() {
  std::ifstream status("/proc/self/status");
  Resident memory;
  for (std::string line; std::getline(status, line);) {
    const auto read = [&](std::string_view key) { return std::stod(line.substr(key.size())) / 1024; };
    if (line.starts_with("VmHWM:")) memory.peak = read("VmHWM:");
    if (line.starts_with("VmRSS:")) memory.now = read("VmRSS:");
  }
  return memory;
}

// In a copy of this process, whose peak starts at what it holds.
Resident visitAll(int places, const std::function<void(int place)>& enter) {
  void* shared = mmap(nullptr, sizeof(Resident), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& growth = *new (shared) Resident;
  if (fork() == 0) {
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
    growth = {after.peak - before, after.now - before};
    _exit(0);
  }
  wait(nullptr);
  const Resident result = growth;
  munmap(shared, sizeof(Resident));
  return result;
}

}  // namespace

void measureMemory(benchmark::State& state, int places, const std::function<void(int place)>& enter) {
  for (auto _ : state) {
    const Resident growth = visitAll(places, enter);
    state.counters["peak_mb"] = growth.peak;
    state.counters["held_mb"] = growth.now;
  }
}
