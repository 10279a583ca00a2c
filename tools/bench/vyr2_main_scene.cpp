#include "bench/bench.h"
#include "common/save_data.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"

namespace VYR2 {
namespace {

Harness& standIn(AreaList area) {
  Harness& game = benchGame();
  game.wait(1);
  const Vec2 middle = planOf(area).standing(planOf(area).centre());
  SaveData::SetClass(SaveKey::savePlayerStatus, SavePlayerStatus{.playerPosition = middle});
  SaveData::SetClass(SaveKey::saveGameStatus,
                     SaveGameStatus{.cameraPosition = {middle.x, planOf(area).origin.y, -10}, .area = area});
  game.loadScene("Main_VYR2");
  game.waitSeconds(1);
  return game;
}

// He never tires, so that the game stays in its main state.
void stepAlive(Harness& game) {
  GameManager::life = GameManager::fullLife();
  GameManager::battery = GameManager::fullBattery();
  game.wait(1);
}

void vyr2Step(benchmark::State& state, AreaList area) {
  Harness& game = standIn(area);
  for (auto _ : state) stepAlive(game);
  if (GameManager::gameState != GameState::Main) state.SkipWithError("the game left its main state");
  reportRealTimeFactor(state);
}

void vyr2Frame(benchmark::State& state, AreaList area) {
  Harness& game = standIn(area);
  game.draw();
  for (auto _ : state) {
    stepAlive(game);
    game.draw();
  }
  reportRealTimeFactor(state);
}

void vyr2LoadMainScene(benchmark::State& state) {
  Harness& game = standIn(AreaList::BaseCamp);
  for (auto _ : state) game.loadScene("Main_VYR2");
}

// The base, the most crowded area, and the heaviest weather.
BENCHMARK_CAPTURE(vyr2Step, base, AreaList::BaseCamp);
BENCHMARK_CAPTURE(vyr2Step, crowd, AreaList::GreenArea7);
BENCHMARK_CAPTURE(vyr2Step, blizzard, AreaList::IceArea5);
BENCHMARK_CAPTURE(vyr2Frame, base, AreaList::BaseCamp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(vyr2Frame, blizzard, AreaList::IceArea5)->Unit(benchmark::kMillisecond);
BENCHMARK(vyr2LoadMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VYR2
