// The process is killed while it plays and saves. Play is repeatable, so a second run shows what the folder
// held before and after the write that was under way.
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/clock.h"
#include "platform/core/host.h"
#include "platform/io/files.h"
#include "stress/kinds.h"
#include "stress/mid_game.h"
#include "stress/visitor.h"

namespace {

constexpr int trialsToOneSave = 10, mostWrites = 16;
// In microseconds after a write has begun: within it or the next few, or anywhere in play.
constexpr int soon = 1500, later = 20'000;

[[noreturn]] void playOn(const Trial& trial, bool flushing, const Action& beforeEachWrite) {
  Visitor game(trial);
  Files::flushToDisk = flushing;
  Files::injectFault = [&](Files::Operation operation) {
    if (operation == Files::Operation::Create) beforeEachWrite();
    return 0;
  };
  for (game.resume();; game.findWayBack()) game.monkey(Time::stepsFor(60));
}

// Gives the number of writes that had begun.
int64_t playUntilKilled(const Trial& trial) {
  RandomSource random(trial.number);
  Figure& writes = newFigure();
  const pid_t game = startLaunch([&] { playOn(trial, true, [&] { ++writes; }); });
  int status = 0;
  for (const int mark = random.range(1, mostWrites); writes < mark; usleep(50)) {
    require(waitpid(game, &status, WNOHANG) == 0, "the game has ended by itself");
  }
  usleep(random.range(0, random.range(0, 4) == 0 ? later : soon));
  kill(game, SIGKILL);
  waitpid(game, &status, 0);
  require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game has ended by itself");
  return writes;
}

void compareWithReplay(const Trial& replay, const Contents& left, int64_t writesBegun) {
  int64_t writes = 0;
  playOn(replay, false, [&] {
    if (++writes < writesBegun) return;
    if (contentsOf(replay.folder) == left) _exit(0);
    if (writes > writesBegun) Host::warn("the folder holds neither the old state nor the new"), _exit(1);
  });
}

bool isTemporary(const Contents::value_type& file) { return file.first.ends_with(".tmp"); }

void requireCleanLaunch(const Trial& trial) {
  Visitor game(trial);
  game.resume();
  require(game.messageBoxes.empty(), "a file did not load");
  require(std::ranges::none_of(contentsOf(trial.folder), isTemporary), "a temporary file is left for good");
}

}  // namespace

int stressByKills(const Plan& plan) {
  Figure& midWrite = newFigure();
  const int failures = runTrials(plan, plan.size, [&](const Trial& trial) {
    const Trial replay{trial.number, trial.folder.string() + "-replay"};
    writeMidGameSave(trial, trialsToOneSave);
    writeContents(replay.folder, contentsOf(trial.folder));
    const int64_t writesBegun = playUntilKilled(trial);
    Contents left = contentsOf(trial.folder);
    midWrite += std::erase_if(left, isTemporary);
    launch([&] { compareWithReplay(replay, left, writesBegun); });
    launch([&] { requireCleanLaunch(trial); });
    fs::remove_all(replay.folder);
  });
  fmt::print("{} kills, {} of them in the middle of a write\n", plan.size, midWrite.load());
  return failures;
}
