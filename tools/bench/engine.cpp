// How a step's cost grows with the scene, as ratios within one run.

#include <chrono>

#include "bench/bench.h"
#include "platform/scene/scene.h"
#include "platform/scene/shape.h"

namespace {

class Walker : public Component {
 public:
  void update() override { object().localPosition.x += (stride_ = -stride_); }

 private:
  float stride_ = 0.1f;
};

// In a row, each touching its neighbours.
void buildCrowd(int active, int inactive) {
  for (int i = 0; i < active + inactive; ++i) {
    Object& object = Scene::create("Walker", {0.8f * static_cast<float>(i), 0});
    object.add<Shape>();
    object.add<Walker>();
    object.setActive(i < active);
  }
}

// The least of many rounds, which other load on the machine cannot raise.
double secondsPerStep(int active, int inactive) {
  constexpr int rounds = 40, steps = 50;
  Scene::define("crowd", [=] { buildCrowd(active, inactive); });
  benchGame().loadScene("crowd");
  std::chrono::duration<double> least{1e9};
  for (int round = 0; round < rounds; ++round) {
    const auto began = std::chrono::steady_clock::now();
    benchGame().wait(steps);
    least = std::min<std::chrono::duration<double>>(least, std::chrono::steady_clock::now() - began);
  }
  return least.count() / steps;
}

void engineScaling(benchmark::State& state) {
  benchGame();
  for (auto _ : state) {
    const double hundred = secondsPerStep(100, 0);
    state.counters["with_10000_inactive"] = secondsPerStep(100, 10000) / hundred;
    state.counters["1000_active_to_100"] = secondsPerStep(1000, 0) / hundred;
  }
}

BENCHMARK(engineScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
