// Play on a disk that is full or read-only: a real one where a process may mount its own, or else a fault
// injected into every write.
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "platform/io/files.h"
#include "stress/kinds.h"
#include "stress/mid_game.h"
#include "stress/visitor.h"

namespace {

constexpr int playedSteps = 3000;
constexpr size_t diskBytes = 1 << 20;

// The mount is seen by this process alone, and goes with it.
bool mountOwnDisk(const fs::path& folder) {
  // Read before unshare: in the new user namespace the ids are unmapped until the files below are
  // written, and getuid would give the overflow id.
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // Linux lets an unprivileged process write gid_map only after setgroups has been denied.
  std::ofstream("/proc/self/setgroups") << "deny";
  std::ofstream("/proc/self/uid_map") << fmt::format("{0} {0} 1", user);
  std::ofstream("/proc/self/gid_map") << fmt::format("{0} {0} 1", group);
  return mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", diskBytes).c_str()) == 0;
}

struct Disk {
  fs::path folder;
  bool real = false;

  // With ENOSPC or EROFS, or with 0 to work again.
  void failWith(int error) const {
    // Without a disk of its own, the game has its file operations made to fail with this error; 0
    // stands for no fault.
    if (!real) return void(Files::injectFault = [error](Files::Operation) { return error; });
    // The ballast is as large as the whole disk, so it takes up whatever room is left.
    if (error == ENOSPC) return void(std::ofstream(folder / "ballast") << std::string(diskBytes, ' '));
    require(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | (error ? MS_RDONLY : 0), nullptr) == 0,
            "cannot remount");
    // Comes after the remount, since nothing can be removed from a read-only disk.
    if (error == 0) fs::remove(folder / "ballast");
  }
};

void playOn(const Trial& trial, const Disk& disk, int error) {
  const Contents good = contentsOf(trial.folder);
  disk.failWith(error);
  Visitor game(trial);
  game.resume();
  game.monkey(playedSteps);
  game.findWayBack();

  std::vector<std::string> told = game.messageBoxes;
  const auto givesReason = [&](const std::string& text) { return text.find(strerror(error)) != text.npos; };
  require(!told.empty() && std::ranges::all_of(told, givesReason), "the player is not told why");
  require(std::set(told.begin(), told.end()).size() == told.size(), "the player is told the same twice");
  require(contentsOf(trial.folder) == good, "the last good save has not stayed");

  disk.failWith(0);
  game.loadScene(trial.episode() == 1 ? "main2" : "Main_VYR2");
  game.quit();
  // Once writing works again, the save must change and no further message may appear.
  require(game.messageBoxes == told && contentsOf(trial.folder) != good, "saving does not work again");
}

}  // namespace

int stressByDisk(const Plan& plan) {
  Figure& real = newFigure();
  const int failures = runTrials(plan, plan.size, [&](const Trial& trial) {
    writeMidGameSave(trial);
    // Read before the mount, which hides what the folder held; the copy then goes onto the new
    // disk.
    const Contents save = contentsOf(trial.folder);
    launch([&] {
      const Disk disk{trial.folder, mountOwnDisk(trial.folder)};
      const Trial onDisk{trial.number, trial.folder / "data"};
      real += disk.real;
      writeContents(onDisk.folder, save);
      // Of every four trials, numbers 0 and 1 get a full disk, 2 and 3 a read-only one.
      playOn(onDisk, disk, trial.number % 4 < 2 ? ENOSPC : EROFS);
    });
  });
  fmt::print("{} games on a full or read-only disk, {} of them on a real one\n", plan.size, real.load());
  return failures;
}
