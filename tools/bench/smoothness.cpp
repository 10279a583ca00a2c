#include "bench/smoothness.h"

#include <algorithm>
#include <chrono>
#include <span>

#include "bench/copies.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace {

constexpr int steps = 3000, loads = 9, replays = 4;
// A fade is over by then.
constexpr int coveredSteps = 60;

// In seconds. Only the wall clock counts waiting, be it for a raster or for a busy machine.
struct Cost {
  double processor = INFINITY, wall = INFINITY;

  void lowerBy(const Action& action) {
    const auto began = std::chrono::steady_clock::now();
    const double used = threadSeconds();
    action();
    processor = std::min(processor, threadSeconds() - used);
    wall = std::min(wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
};

// Each step keeps the least that it cost in any replay: a hitch of the game's comes every time, and one of
// the machine's does not.
struct Costs {
  Cost ofSteps[steps], ofLoads[loads];
  int stepsWalked = 0;
};

double quantile(std::span<const Cost> costs, double Cost::*clock, double share) {
  std::vector<double> sorted;
  for (const Cost& cost : costs) sorted.push_back(cost.*clock);
  std::ranges::sort(sorted);
  return sorted[std::lround(share * static_cast<double>(sorted.size())) - 1];
}

class Walker {
 public:
  explicit Walker(const Stroll& stroll) : stroll_(stroll) {}

  void step() {
    constexpr float reach = 1.5f;
    const float x = stroll_.player().x();
    const float stride = std::abs(x - std::exchange(lastX_, x));
    if (stride > 0) ++stepsWalked;
    stepsBarred_ = stride > 0 ? 0 : stepsBarred_ + 1;
    if (stepsBarred_ > patience) slipPast();
    if (x > stroll_.right || x < stroll_.left) heading_ = x < stroll_.left ? 1 : -1;
    const Vec2 finger{benchGame().onScreen({x + heading_ * reach, 0}).x, stroll_.fingerY};
    stroll_.refresh();
    Input::held() ? benchGame().move(finger) : benchGame().press(finger);
    benchGame().draw();
  }

  int stepsWalked = 0;

 private:
  static constexpr int patience = 30;

  // A creature or a vein is in his way.
  void slipPast() { stroll_.player().localPosition.x += heading_ * 2; }

  const Stroll& stroll_;
  int stepsBarred_ = 0;
  float heading_ = 1, lastX_ = stroll_.player().x();
};

void loadAgain() {
  Scene::load(Scene::name());
  for (int step = 0; step < 2; ++step) {  // one builds it, and in the next it starts
    Engine::step();
    benchGame().draw();
  }
}

void play(const Stroll& stroll, Costs& costs) {
  for (int step = 0; step < coveredSteps; ++step) {
    benchGame().draw();
    benchGame().wait(1);
  }
  Walker walker(stroll);
  for (Cost& cost : costs.ofSteps) cost.lowerBy([&] { walker.step(); });
  costs.stepsWalked = walker.stepsWalked;
  benchGame().release();
  for (Cost& cost : costs.ofLoads) cost.lowerBy(loadAgain);
}

// Every replay is a copy of this process, which has drawn nothing: the same steps, and no raster made yet.
Costs replayed(const Stroll& stroll) {
  return inCopies<Costs>(replays, [&](Costs& costs) { play(stroll, costs); });
}

}  // namespace

void measureSmoothness(benchmark::State& state, const Stroll& stroll) {
  for (auto _ : state) {
    const Costs costs = replayed(stroll);
    if (costs.stepsWalked < steps / 2) return state.SkipWithError("the player was held up");
    const double median = quantile(costs.ofSteps, &Cost::processor, 0.5);
    state.counters["median_ms"] = 1000 * median;
    state.counters["999_in_1000"] = quantile(costs.ofSteps, &Cost::processor, 0.999) / median;
    state.counters["999_in_1000_wall"] = quantile(costs.ofSteps, &Cost::wall, 0.999) / median;
    state.counters["scene_load"] = quantile(costs.ofLoads, &Cost::processor, 0.5) / median;
  }
}
