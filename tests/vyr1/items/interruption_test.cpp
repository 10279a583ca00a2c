/*
 * Checks that a find or a goal is not lost, or given twice, when a launch or a scene ends before
 * the player has been shown it. For a kill, the first launch runs in inOwnProcess and never calls
 * quit; a new StockedGame then plays the next launch and looks at what was kept.
 */
#include "vyr1/items/item_log.h"
#include "vyr1/items/stocked_game.h"
#include "vyr1/story/saved_numbers.h"

// A launch that just ends is a kill: no component hears of it.
namespace VYR1 {
namespace {

struct Find {
  const char* scene;
  float x;
  ItemId id;
};

class KilledWhileTheLogWaits : public testing::TestWithParam<Find> {};

TEST_P(KilledWhileTheLogWaits, TheFindIsInTheBagAtTheNextLaunch) {
  const Find find = GetParam();
  inOwnProcess([&] {
    StockedGame game;
    game.standIn(find.scene, find.x);
    // With no slots a find gets no line and stays waiting, already listed as taken but not yet in
    // the bag.
    Scene::find<itemlog>()->slots.resize(game.control("getItaiBtnDown") ? 1
                                                                        : 0);  // only the body gets a line
    if (game.control("getItaiBtnDown")) game.tap("getItaiBtnDown");
    ASSERT_TRUE(game.waitFor([] { return SaveData::ContainsKey("KEY_GETLIST"); }, 90));
    ASSERT_EQ(game.saved(find.id).first, 0);
  });
  StockedGame game;
  // The second visit would show a find given twice, as 2.
  for (int visit = 0; visit < 2; ++visit) game.resume();
  EXPECT_EQ(game.saved(find.id).first, 1);
}

INSTANTIATE_TEST_SUITE_P(, KilledWhileTheLogWaits,
                         testing::Values(Find{"main_d8", -4, ItemId::Gun}, Find{"main_a4", 39, ItemId::Radar},
                                         Find{"main_a9", 46, ItemId::KirRecord}));

TEST(Interruption, AFindThatWaitsAcrossAChangeOfSceneComesOnce) {
  StockedGame game;
  game.standIn("main_d8", -4);
  // Without slots the find is still in List when the scene changes.
  Scene::find<itemlog>()->slots.clear();
  ASSERT_TRUE(game.waitFor([] { return !itemlog::List.empty(); }, 90));
  game.resume();
  EXPECT_EQ(game.saved(ItemId::Gun).first, 1);
}

TEST(Interruption, AnUpgradesGoalOutlastsAKillUnderItsPopup) {
  inOwnProcess([] {
    StockedGame game;
    game.stock({{ItemId::Ore, 10}});
    game.enterFacility(characterset::Mode::Upgrade);
    // The process ends here with the result popup still open.
    game.tap("KYOKA");
  });
  StockedGame game;
  EXPECT_TRUE(clearedGoals.has(1));
}

}  // namespace
}  // namespace VYR1
