/*
 * Gives the test process a temporary data folder, which Game uses when its options name none, and
 * adds scene staging, screen rectangles and a forked second launch. The folder is made on first
 * use, and a process forked after that works on the same one.
 */
#include "support/game.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/input/input.h"
#include "platform/ui/placement.h"

namespace {

HarnessOptions onTestFolder(HarnessOptions options) {
  if (options.dataFolder.empty()) options.dataFolder = testDataFolder();
  return options;
}

}  // namespace

std::filesystem::path testDataFolder() {
  struct Folder {
    std::string path = std::filesystem::temp_directory_path() / "vyr-test-XXXXXX";
    pid_t owner = getpid();

    Folder() { EXPECT_NE(mkdtemp(path.data()), nullptr); }
    ~Folder() {
      std::error_code ignored;
      // A forked process inherits this object but has another pid, so only the process that made
      // the folder deletes it.
      if (getpid() == owner) std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

Game::Game(HarnessOptions options) : Harness(onTestFolder(std::move(options))) {}

Rect onScreen(const Harness& game, const Rect& world) {
  return Rect::between(game.onScreen(world.min()), game.onScreen(world.max()));
}

Rect onScreen(const Object& object, const Rect& local) {
  const Rect box = Placement::of(object).value().toScreen(local);
  // Flips the upward y to count from the top: a box from 100 to 150 starts at the screen's height
  // less 150.
  return {box.x, Screen::height - box.max().y, box.w, box.h};
}

void Game::stage(const Action& builder) {
  Scene::define("stage", builder);
  loadScene("stage");
}

void inOwnProcess(const Action& play) {
  // Made before the fork, so that both processes share one folder. The flush keeps buffered text
  // from being printed twice.
  testDataFolder();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      play();
    } catch (const std::exception& fault) {
      ADD_FAILURE() << fault.what();
    }
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors copied from the parent. A failed expectation
    // gives status 1.
    _exit(testing::Test::HasFailure());
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the other process failed";
}

void expectALiftedHoldStopsButATapGoesOn(Harness& game, const std::function<float()>& x) {
  const Vec2 ahead{1000, 420};
  game.press(ahead);
  game.wait(90);
  game.release();
  const float lifted = x();
  game.wait(120);
  EXPECT_LT(std::abs(x() - lifted), 0.2f) << "the hold";
  game.tap(ahead);
  const float tapped = x();
  game.wait(120);
  EXPECT_GT(x() - tapped, 3) << "a tap";
}
