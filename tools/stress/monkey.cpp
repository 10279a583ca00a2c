// Random taps, holds and drags, after which a player must still find his way back.
#include <fmt/format.h>

#include "stress/kinds.h"
#include "stress/mid_game.h"
#include "stress/visitor.h"

namespace {

constexpr int longestRun = 10'000;
// Each half of a cycle of trials starts twice with no save; the second half has the debug panels.
constexpr int cycle = 12;

void play(const Trial& trial, int steps) {
  const bool fromTitle = trial.number % (cycle / 2) < 2;
  if (!fromTitle) writeMidGameSave(trial);
  launch([&] {
    Visitor game(trial, trial.number % cycle >= cycle / 2);
    fromTitle ? game.until("title") : game.resume();
    game.roam(steps);
    if (trial.number % 5 != 0) game.findWayBack();  // else the window is closed in the midst of things
    game.quit();
  });
  // Wherever the window was closed, the next launch must be able to go on.
  launch([&] {
    Visitor game(trial);
    game.resume();
    game.findWayBack();
  });
}

}  // namespace

int stressByMonkey(const Plan& plan) {
  const int steps = std::clamp(plan.size / cycle, 1, longestRun), runs = (plan.size + steps - 1) / steps;
  fmt::print("{} runs of {} steps\n", runs, steps);
  return runTrials(plan, runs, [&](const Trial& trial) { play(trial, steps); });
}
