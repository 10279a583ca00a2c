/*
 * Benchmarks walks through three scenes of the first episode, and the memory that visiting each of
 * its areas takes. Each first sets the story's flags and stores an arrival at the area's left
 * edge, and only then loads the scene.
 */
#include "bench/memory.h"
#include "bench/smoothness.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr float clearY = 600;

// Nothing is then left to interrupt a walk.
void tellTheStory() {
  for (const STORYKEY key : enumValues<STORYKEY>()) SaveData::SetBool(StoryKeyHelper::getKey(key), true);
}

// Runs before each step of a walk, so that health and battery start every step full.
void refresh() {
  HP::hp = HP::maxHP;
  battery::Battery = battery::maxbattery;
}

void vyr1Walk(benchmark::State& state, const char* scene) {
  Harness& game = benchGame();
  // The name must be that of a known area.
  const Area& area = *findArea(scene);
  tellTheStory();
  storeArrival(area.destinationAt(area.left, Facing::Right));
  game.loadScene(scene);
  // The player is looked up at each call, not kept, because the measurement loads the scene again.
  measureSmoothness(state, {area.left.x, area.right.x, clearY,
                            []() -> Object& { return move::instance->object(); }, refresh});
}

void vyr1Areas(benchmark::State& state) {
  tellTheStory();
  measureMemory(state, static_cast<int>(allAreas().size()), [](int place) {
    // The place is an index into allAreas, whose size sets the number of visits.
    const Area& area = allAreas()[place];
    storeArrival(area.destinationAt(area.left, Facing::Right));
    benchGame().loadScene(area.name);
  });
}

// The base, a pack of beasts, and the heaviest weather.
BENCHMARK_CAPTURE(vyr1Walk, base, baseScene)->Apply(runOnce);
BENCHMARK_CAPTURE(vyr1Walk, crowd, "main_d5")->Apply(runOnce);
BENCHMARK_CAPTURE(vyr1Walk, blizzard, "main_a8")->Apply(runOnce);
BENCHMARK(vyr1Areas)->Apply(runOnce);

}  // namespace
}  // namespace VYR1
