/*
 * Follows the story from the opening through the prologue to the main scene, once watched in full
 * and once skipped, and checks how reached endings are listed.
 */
#include "common/save_data.h"
#include "support/vyr2_story_game.h"
#include "vyr2/story/ending_controller.h"

namespace VYR2 {
namespace {

TEST(StoryScenes, AFirstPlayWatchesOpeningAndPrologueInFull) {
  StoryGame game;
  game.loadScene("OpeningScene_VYR2");
  for (const char* next : {"PrologueScene_VYR2", "Main_VYR2"}) {
    game.wait(5);
    EXPECT_FALSE(game.control("SkipButton"));
    ASSERT_TRUE(game.playOut());
    EXPECT_EQ(Scene::name(), next);
  }
  game.wait(5);
  EXPECT_EQ(GameManager::gameState, GameState::Main);
}

TEST(StoryScenes, ASecondPlayMaySkipEachOnce) {
  StoryGame game;
  // This visit, made before the opening loads, is the setup that the first play above lacks.
  game.enter(AreaList::BaseCamp);
  game.loadScene("OpeningScene_VYR2");
  for (const char* next : {"PrologueScene_VYR2", "Main_VYR2"}) {
    game.waitSeconds(6);
    game.tap("SkipButton");
    game.wait(10);
    game.tap("SkipButton");
    // The second tap has not restarted the fade of 20 steps.
    EXPECT_TRUE(game.waitFor([&] { return Scene::name() == next; }, 8));
  }
}

TEST(StoryScenes, EachEndingIsRecordedOnceInTheOrderReached) {
  StoryGame game;
  // End3 comes twice, but the list must be 3, 1: the repeat adds nothing, and the order is that of
  // reaching, not of number.
  for (Ending ending : {Ending::End3, Ending::End1, Ending::End3}) EndingController_VYR2::SetClear(ending);
  EXPECT_EQ(SaveData::GetList<int>("KEY_CLEARENDING_VYR2"), (std::vector{3, 1}));
}

}  // namespace
}  // namespace VYR2
