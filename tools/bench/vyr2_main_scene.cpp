/*
 * Benchmarks the main scene of the second episode in chosen areas: bare steps, walks with drawing,
 * and the memory of visiting every area. All of them go through standIn, which writes a saved game
 * and loads the scene from it. While steps or walks are measured, refresh keeps the player's life
 * and battery full.
 */
#include "bench/memory.h"
#include "bench/smoothness.h"
#include "common/save_data.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"

namespace VYR2 {
namespace {

Harness& standIn(AreaList area) {
  Harness& game = benchGame();
  game.wait(1);
  // Sets the flag saved under each tutorial's name.
  for (const TutorialKind kind : enumValues<TutorialKind>()) SaveData::SetBool(enumName(kind), true);
  const Vec2 middle = planOf(area).standing(planOf(area).centre());
  SaveData::SetClass(SaveKey::savePlayerStatus, SavePlayerStatus{.playerPosition = middle});
  // The camera shares the player's x but takes its height from the area's origin. Both records
  // must be saved before the scene is loaded below.
  SaveData::SetClass(SaveKey::saveGameStatus,
                     SaveGameStatus{.cameraPosition = {middle.x, planOf(area).origin.y, -10}, .area = area});
  game.loadScene("Main_VYR2");
  return game;
}

// He never tires, so that the game stays in its main state.
void refresh() {
  GameManager::life = GameManager::fullLife();
  GameManager::battery = GameManager::fullBattery();
}

void vyr2Step(benchmark::State& state, AreaList area) {
  Harness& game = standIn(area);
  // Loading and this first second lie outside the timed loop, so only settled play is counted.
  game.waitSeconds(1);
  for (auto _ : state) {
    refresh();
    game.wait(1);
  }
  // Steps in another state would not measure play, so such a run is reported as an error, not as a
  // figure.
  if (GameManager::gameState != GameState::Main) state.SkipWithError("the game left its main state");
  reportRealTimeFactor(state);
}

void vyr2Walk(benchmark::State& state, AreaList area) {
  // The walker turns only after he has passed a limit, so the limits stay 4 short of the area's
  // ends: an area from -20 to 20 is walked from -16 to 16.
  constexpr float clearOfExits = 4, clearY = 215;
  standIn(area);
  measureSmoothness(state, {planOf(area).left() + clearOfExits, planOf(area).right() - clearOfExits, clearY,
                            []() -> Object& { return GameManager::targetPlayer->object(); }, refresh});
}

void vyr2Areas(benchmark::State& state) {
  // Every visit loads the same scene again, with another area in the saved game.
  measureMemory(state, static_cast<int>(areaPlans().size()),
                [](int place) { standIn(areaPlans()[place].area); });
}

// The base, the most crowded area, and the heaviest weather.
BENCHMARK_CAPTURE(vyr2Step, base, AreaList::BaseCamp);
BENCHMARK_CAPTURE(vyr2Step, crowd, AreaList::GreenArea7);
BENCHMARK_CAPTURE(vyr2Step, blizzard, AreaList::IceArea5);
BENCHMARK_CAPTURE(vyr2Walk, base, AreaList::BaseCamp)->Apply(runOnce);
BENCHMARK_CAPTURE(vyr2Walk, crowd, AreaList::GreenArea7)->Apply(runOnce);
BENCHMARK_CAPTURE(vyr2Walk, blizzard, AreaList::IceArea5)->Apply(runOnce);
BENCHMARK(vyr2Areas)->Apply(runOnce);

}  // namespace
}  // namespace VYR2
