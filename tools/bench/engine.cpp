// How a step's cost grows with the scene, as ratios within one run.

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

// The least of several rounds, which other load on the machine can hardly raise.
double secondsPerStep(int active, int inactive) {
  constexpr int rounds = 10, steps = 50;
  Scene::define("crowd", [=] { buildCrowd(active, inactive); });
  benchGame().loadScene("crowd");
  double least = INFINITY;
  for (int round = 0; round < rounds; ++round) {
    const double began = threadSeconds();
    benchGame().wait(steps);
    least = std::min(least, threadSeconds() - began);
  }
  return least / steps;
}

void engineScaling(benchmark::State& state) {
  constexpr int turns = 8;
  benchGame();
  for (auto _ : state) {
    double hundred = INFINITY, withInactive = INFINITY, thousand = INFINITY;
    for (int turn = 0; turn < turns; ++turn) {
      hundred = std::min(hundred, secondsPerStep(100, 0));
      withInactive = std::min(withInactive, secondsPerStep(100, 10000));
      thousand = std::min(thousand, secondsPerStep(1000, 0));
    }
    state.counters["with_10000_inactive"] = withInactive / hundred;
    state.counters["1000_active_to_100"] = thousand / hundred;
  }
}

BENCHMARK(engineScaling)->Apply(runOnce);

}  // namespace
