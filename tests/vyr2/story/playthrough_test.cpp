/*
 * Plays the game through to its endings by running the playthrough program as a command and
 * checking its exit status. The first ending is played in a test of its own, which then goes on
 * from the data that run left behind. There it starts the stronger new game from the title, skips
 * the two opening scenes and checks what was carried over and what began afresh.
 */
#include <fmt/format.h>

#include "support/game.h"
#include "support/programs.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

void playTo(int ending) {
  // The number of the ending serves as the seed too, so each ending has its own repeatable run.
  const Outcome run = runCommand(
      fmt::format("vyr-playthrough vyr2 {0} --seed {0} --data-dir {1}", ending, testDataFolder().string()));
  ASSERT_EQ(run.status, 0) << run.output;
}

class Vyr2Playthrough : public testing::TestWithParam<int> {};

TEST_P(Vyr2Playthrough, ReachesItsEndingByPointer) { playTo(GetParam()); }

// The first ending has the test below, which is the only one that the sanitizers are given time for.
INSTANTIATE_TEST_SUITE_P(Endings, Vyr2Playthrough,
                         testing::ValuesIn(sanitized ? std::vector<int>{} : std::vector{2, 3, 4, 5, 6}));
// With the sanitizers the list is empty, which GoogleTest would otherwise report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Vyr2Playthrough);

TEST(Vyr2FirstEnding, IsReachedByPointerAndLeadsToAStrongerNewGame) {
  // A failed ASSERT leaves only playTo, so the test has to stop here itself.
  ASSERT_NO_FATAL_FAILURE(playTo(1));
  Game game;
  game.until("title");
  for (const char* button :
       {"ChangeGameVersionButtonPush", "StartBtn", "StartSelect_StrongerNewGame", "StrongerNewGame_Yes"}) {
    game.waitSeconds(1);
    game.tap(button);
  }
  for (const char* scene : {"OpeningScene_VYR2", "PrologueScene_VYR2"}) {
    game.until(scene);
    ASSERT_TRUE(game.waitFor([&] { return game.control("SkipButton").has_value(); }));
    game.tap("SkipButton");
  }
  game.until("Main_VYR2");
  EXPECT_EQ(GameManager::knifeLevel, 3);
  EXPECT_EQ(GameManager::life, 240);
  EXPECT_GT(ItemManager::GetStockCount(ItemList::EnergyStoneS) + ItemManager::GetStockCount(ItemList::Mine),
            0);
  EXPECT_EQ(ItemManager::GetItemHaveCount(ItemList::HighEnergy), 0);
  EXPECT_FALSE(EventManager::CheckFlag(EventFlagList::FIND_ANIK));
  EXPECT_FALSE(GameManager::repairSpaceShipFlag);
}

}  // namespace
}  // namespace VYR2
