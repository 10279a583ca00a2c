/*
 * Plays the episode to an ending with an outside program, then opens the same data folder here and
 * starts the next run from it. What should carry over is read first, takeOver goes from the title
 * to the base, and the comparison follows: possessions and levels stay, while the world is as new.
 * A further test stops a run early and looks only at the tutorials seen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "support/game.h"
#include "support/programs.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/upgrade_track.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/story/ending.h"
#include "vyr1/story/saved_numbers.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

struct Play {
  Ending ending;
  bool english = false;
  bool closedDuringEnding = false;
};

// GoogleTest finds this by its name and the parameter's namespace, and prints it for a failing
// case.
void PrintTo(const Play& play, std::ostream* out) {
  *out << "Ending" << static_cast<int>(play.ending) << (play.closedDuringEnding ? "ClosedEarly" : "");
}

// The sanitizers are given time for the shortest only.
std::vector<Play> plays() {
  if (sanitized) return {{Ending::Escape}};
  return {{.ending = Ending::Return, .english = true},
          {.ending = Ending::Escape},
          {.ending = Ending::Remain},
          {.ending = Ending::Remain, .closedDuringEnding = true}};
}

using Counts = std::map<std::string, int>;

Counts belongings() {
  Counts counts;
  for (const ItemId id : enumValues<ItemId>()) counts[std::string(enumName(id))] = itemlist::of(id).have();
  return counts;
}

// The order matters to callers: index 1 is the battery's level.
std::vector<int> storedLevels() {
  return {SaveData::GetInt(keyOf(KEY::hpLevel)), SaveData::GetInt(keyOf(KEY::batteryLevel)),
          UpgradeTrack(UpgradeTrack::Kind::knife).level()};
}

void pressStart(Game& game) {
  game.until("title", 2 * 60 * 60);
  game.waitSeconds(1);
  game.tap("StartBtn");
}

void takeOver(Game& game) {
  pressStart(game);
  game.waitSeconds(1);
  game.tap("ContinueYesBtn");
  game.until("opening");
  game.waitSeconds(1);
  game.tap("skip");
  game.until(baseScene);
  game.waitSeconds(0.5f);
}

// Ends in another scene than it began in, so checks that need the base must come before it.
void expectTheWorldAsNew(Game& game) {
  for (const itemdata& record : itemlist::item)
    EXPECT_FALSE(record.isMaterial() && record.Istock > 0) << record.name;
  EXPECT_EQ(HP::hp, HP::maxHP);
  EXPECT_EQ(mainstatus::mapcomp, 0);
  EXPECT_THAT(clearedGoals.all(), testing::IsEmpty());
  // Waited for, since the arrival message is recorded only some time after the base has loaded.
  EXPECT_TRUE(game.waitFor([&] { return recordedSets.all() == std::vector{1}; })) << "he has not just landed";
  game.loadScene("main_a9");
  game.wait(2);
  EXPECT_TRUE(Scene::find("shitai"));
  EXPECT_FALSE(buggy::instance->object().active());
}

class Vyr1Playthrough : public testing::TestWithParam<Play> {};

TEST_P(Vyr1Playthrough, ReachesItsEndingByPointerAndIsTakenOverByTheNextRun) {
  const auto [ending, english, closed] = GetParam();
  // The ending's number serves as the seed too, so each ending is always played with the same one.
  const Outcome played = runCommand(fmt::format(
      "vyr-playthrough vyr1 {0} --seed {0} --locale {1} --data-dir {2} {3}", static_cast<int>(ending),
      english ? "en" : "ja", testDataFolder().string(), closed ? "--quit-in ending" : ""));
  ASSERT_EQ(played.status, 0) << played.output;

  // Read apart from the launch, which has to find the items by itself.
  Game game;
  const std::vector<int> levels = storedLevels();
  Counts kept = belongings();
  itemlist::item.clear();
  // Preconditions: with no food and no raised level, the comparisons below would hold even if
  // nothing were carried over.
  ASSERT_GT(kept["SpaceFood"], 0);
  ASSERT_GT(levels[1], mainstatus::lowestLevel);
  // Only a run closed during its ending still has this record, which the takeover must then
  // remove.
  ASSERT_EQ(kept["KirRecord"], closed ? 1 : 0);
  for (const char* ofTheCrew : {"Body", "DennisRecord", "KirRecord"}) kept[ofTheCrew] = 0;

  // The first start leads back into the interrupted ending; takeOver then waits for the title
  // again.
  if (closed) {
    pressStart(game);
    game.until(endingScene);
  }
  takeOver(game);
  EXPECT_EQ(reachedEndings.all(), std::vector{static_cast<int>(ending)});
  EXPECT_EQ(belongings(), kept);
  EXPECT_EQ(storedLevels(), levels);
  // The new run begins with a full battery for the level kept, not for the lowest.
  EXPECT_EQ(battery::Battery, levels[1] * Meter::pointsPerLevel);
  EXPECT_EQ(weaponbtn::gun, ending == Ending::Remain);
  expectTheWorldAsNew(game);
}

TEST(Vyr1Surveyor, ReadsEachTutorialToItsLastPage) {
  const Outcome played = runCommand(fmt::format(
      "vyr-playthrough vyr1 1 --locale en --data-dir {} --quit-in main_a2", testDataFolder().string()));
  ASSERT_EQ(played.status, 0) << played.output;
  Game game;
  // The second pages of the first tutorials, which only their arrows lead to.
  EXPECT_THAT(seenTutorials.all(), testing::IsSupersetOf({6, 9, 11}));
}

INSTANTIATE_TEST_SUITE_P(Endings, Vyr1Playthrough, testing::ValuesIn(plays()));

}  // namespace
}  // namespace VYR1
