/*
 * Checks that an event cut short at any of its autosaves can be continued to the same end. For
 * each autosave in turn, one process plays the event and dies just after that save, and a second
 * continues from the auto slot and compares flags and area. The two share nothing but the files in
 * the test's data folder, where a mark tells that the first did die.
 */
#include <unistd.h>
#include <filesystem>

#include "common/save_data.h"
#include "story_stages.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/save_key.h"

// The app dies in the middle of an event, and the player continues from the auto slot.
namespace VYR2::Stages {
namespace {

struct Interrupted : Case {
  // Has him mount the buggy before the event begins.
  bool riding = false;
};

const Interrupted cases[] = {
    {{.name = "excuseThenAnikWakes",
      .area = BaseCamp,
      .before = repairing + Flags{DEAD_YELENA, REVIVAL_ANIK},
      .answers = {1},
      .sets = {PLAY_YELENA_DEADEVENT, ANGRY_GILBERT, PLAY_ANIK_REVIVALEVENT}}},
    {{.name = "anikByBuggy",
      .area = PoisonAArea8,
      .before = searching,
      .reach = "anikFound",
      .sets = {FIND_ANIK}},
     true},
    {{.name = "whiteWomanByBuggy",
      .area = NormalArea13,
      .before = surveyed,
      .reach = "womanOnPlain",
      .sets = {FIRST_LOOK_WHITEWOMAN}},
     true},
    {{.name = "keystone",
      .area = RuinArea1,
      .before = repaired,
      .tap = "rubble",
      .buddy = Buddy::Gilbert,
      .sets = {RUBBLE_EVENT_FLAG, BROKEN_RUBBLE}}},
    {{.name = "gilbertBuried",
      .area = RuinArea1,
      .before = fleeing,
      .buddy = Buddy::Gilbert,
      .sets = {DEAD_GILBERT, DEAD_GILBERT_UNDERGROUND, BROKEN_UNDERGROUND}}},
};

// Lies in the data folder, so that clearing the folder for the next round removes it too.
std::filesystem::path diedMark() { return testDataFolder() / "died"; }

void bringBuggyAndRide(StoryGame& game) {
  SaveBuggyStatus& buggy = GameManager::saveBuggyStatus;
  buggy.area = GameManager::area;
  buggy.buggyPosition = StoryGame::player().object().position() + Vec3{0, 0.64f, 0};
  GameManager::targetBuggy->object().setActive(true);
  GameManager::targetBuggy->Init();
  game.wait(3);  // within its reach
  GameManager::targetBuggy->RideButton();
}

// Dies just after the event's autosave of that number, if it has so many.
void playUntilAutosave(const Interrupted& event, int number) {
  StoryGame game(event.before, event.buddy);
  game.enter(event.area);
  game.clearCreatures();
  if (event.riding) bringBuggyAndRide(game);
  // Compares the slot with its text after the step before. With number 2 the first change leaves 1
  // and play goes on, and the second leaves 0 and ends the process.
  game.afterEachStep = [&, last = SaveData::GetString(SaveKey::autoSaveGameData)]() mutable {
    const std::string slot = SaveData::GetString(SaveKey::autoSaveGameData);
    if (std::exchange(last, slot) == slot || --number > 0) return;
    std::filesystem::create_directory(diedMark());
    // Leaves at once without running destructors or exit handlers, so nothing more can be tidied
    // up or saved.
    _exit(0);
  };
  event.begin(game);
  game.playOut(event.answers);
}

void continueAndFinish(const Case& event) {
  StoryGame game({}, event.buddy);
  game.continueFrom("SelectAuto");
  game.clearCreatures();
  // The end must be the same from every autosave, whether it was written before or after the
  // event's flags.
  const Flags done = event.before + event.sets;
  game.waitSeconds(1);
  // A tap is needed again; an event met on the way starts again by itself, on foot or riding.
  if (!event.tap.empty() && game.flagsOn() != done) event.begin(game);
  game.playOut(event.answers);
  EXPECT_EQ(game.flagsOn(), done);
  EXPECT_EQ(GameManager::area, event.area);
  expectFreePlay(game);
  if (GameManager::saveBuggyStatus.area == event.area && EventManager::CheckFlag(COULDNOT_FIND_ANIK)) {
    EXPECT_TRUE(GameManager::targetBuggy->object().active());
  }
}

class StoryResume : public testing::TestWithParam<Interrupted> {};

TEST_P(StoryResume, EndsAlikeFromEachOfItsAutosaves) {
  int number = 1;
  for (;; ++number) {
    SCOPED_TRACE(number);
    // Each round starts from an empty folder, so neither a save nor the mark of the last round can
    // mislead it.
    for (const auto& file : std::filesystem::directory_iterator(testDataFolder())) remove_all(file.path());
    inOwnProcess([&] { playUntilAutosave(GetParam(), number); });
    // No mark means that the event ended with fewer autosaves than number, so all of them have
    // been tried.
    if (!exists(diedMark())) break;
    inOwnProcess([&] { continueAndFinish(GetParam()); });
  }
  // Number is still 1 if the first run already ended without a save, and then nothing was tested.
  EXPECT_GT(number, 1) << "it never saved";
}

INSTANTIATE_TEST_SUITE_P(, StoryResume, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace VYR2::Stages
