/*
 * Checks that the option page opened in the field either brings the player back as he was or wipes
 * the run. SetUp puts him at a known place with a marked HP and opens the page; the tests then
 * press its buttons. Shared helpers compare his state afterwards, or the keys left in the save
 * data.
 */
#include "common/save_data.h"
#include "common/system_script.h"
#include "support/vyr1_game.h"
#include "vyr1/items/main_status.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

// The option page in episode 1's field; the parameter says whether the player rides.
class FieldOptions : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    GetParam() ? game.rideIn(scene, 0) : game.standIn(scene, 0);
    game.clearCreatures();
    game.walkTo(3);
    game.wait(60);
    HP::hp = 77;
    place = game.player().object().position().xy();
    game.tap("menubtn");
    game.tap("act3");
  }

  void expectToPlayOn() {
    game.settle();
    EXPECT_EQ(Scene::name(), scene);
    EXPECT_LT((game.player().object().position().xy() - place).length(), 0.01f);
    EXPECT_EQ(playerRides(), GetParam());
    EXPECT_EQ(HP::hp, 77);
    // Walking off shows that the player still obeys control after the return.
    game.walkTo(0);
  }

  // Leaves the screen half covered.
  void beginDeleting() {
    // Set so that the deletion has something to clear, which is checked once the title is back.
    SystemScript::woobloodflag = true;
    game.tap("deleteDataBtn");
    game.tap("deleteYesBtn");
    game.wait(8);
  }

  static void expectOnlySettingsSaved() {
    // Reads back what was stored, as values in memory could differ from it. A setting that is
    // absent is no failure; any other key left over is.
    SaveData::ReloadSaveData();
    std::vector<std::string> keys = SaveData::Keys();
    for (const KEY setting : {KEY::setLanguage, KEY::initMusicVolume, KEY::initSeVolume,
                              KEY::firstCheckLanguage, KEY::firstPlaying, KEY::infoCheck}) {
      std::erase(keys, keyOf(setting));
    }
    EXPECT_EQ(keys, std::vector<std::string>{});
  }

  const std::string scene = "main_b5";
  Vyr1Game game;
  Vec2 place;
};

TEST_P(FieldOptions, ANewLanguageRebuildsTheSceneAroundThePlayer) {
  game.tap("changeJapanese");
  expectToPlayOn();
  EXPECT_TRUE(game.shows("メニュー"));
}

TEST_P(FieldOptions, TheTitleLeadsBackToWhereHeLeft) {
  game.tap("GameEndButton");
  game.tap("GameEndYesButton");
  game.until("title");
  game.tapWhenShown("StartBtn");
  game.until(scene);
  expectToPlayOn();
}

TEST_P(FieldOptions, DeletingLeavesNothingOfTheRun) {
  beginDeleting();
  game.until("title");
  expectOnlySettingsSaved();
  EXPECT_EQ(mainstatus::time, 0);
  EXPECT_FALSE(SystemScript::woobloodflag || playerRides());
}

TEST_P(FieldOptions, DeletingHoldsIfTheAppIsClosedDuringTheFade) {
  beginDeleting();
  game.quit();
  expectOnlySettingsSaved();
}

INSTANTIATE_TEST_SUITE_P(OnFootAndRiding, FieldOptions, testing::Bool());

}  // namespace
}  // namespace VYR1
