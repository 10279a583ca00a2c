/*
 * Checks when taken items and dug-out veins return, by moving the clock to just short of the due
 * time and then past it. Skips within a test add up, so 4.9 minutes and then 0.1 make the five
 * that a stone needs. The stone's clock is kept as text in SaveSponeData, which one test
 * overwrites with unreadable moments.
 */
#include "common/save_data.h"
#include "platform/scene/shape.h"
#include "support/vyr2_game.h"
#include "vyr2/items/vein.h"

namespace VYR2 {
namespace {

constexpr double minute = 60;
const std::string stone = "item_NormalArea1_Stone_1", stoneClock = "item_generate_NormalArea1_Stone_1";

class Respawn : public testing::Test {
 protected:
  void SetUp() override { game.quietStory(); }

  void takeStone() {
    game.enter(AreaList::NormalArea1, planOf(AreaList::NormalArea1).items[0].x);
    ASSERT_TRUE(Scene::find(stone));
    ASSERT_TRUE(game.waitFor([] { return !Scene::find(stone); }, 120));
    game.wait(2);
  }

  bool backAfter(double seconds, const std::string& name = stone) {
    game.skipClock(seconds);
    game.wait(2);
    return static_cast<bool>(Scene::find(name));
  }

  Vyr2Game game;
};

TEST_F(Respawn, AnItemIsBackAfterFiveMinutesOfTheWallClockAcrossScenes) {
  takeStone();
  game.enter(AreaList::NormalArea1);
  EXPECT_FALSE(backAfter(4.9 * minute));
  EXPECT_TRUE(backAfter(0.1 * minute));
}

TEST_F(Respawn, TimeInAMenuDoesNotCount) {
  takeStone();
  // Were these 30 seconds counted, the 4.9 minutes after them would already come to 5.4 and the
  // stone would be back too early.
  GameManager::gameState = GameState::MenuOpen;
  game.waitSeconds(30);
  GameManager::gameState = GameState::Main;
  EXPECT_FALSE(backAfter(4.9 * minute));
  EXPECT_TRUE(backAfter(0.2 * minute));
}

TEST_F(Respawn, AClockThatIsNoMomentReadsAsNone) {
  for (const char* text : {"soon", "2024/13/40/0/0/0", "2024/3/7", "99999999999/1/1/0/0/0"}) {
    SaveSponeData::SetString(stoneClock, text);
    game.enter(AreaList::NormalArea1);
    EXPECT_TRUE(Scene::find(stone)) << text;
  }
}

TEST_F(Respawn, ASideVeinComesBackOnTheSameObjectWithAllItsDigs) {
  game.enter(AreaList::PoisonBArea8, planOf(AreaList::PoisonBArea8).veins[1].x + 0.5f);
  game.clearCreatures();
  const Ref<Vein> vein = Scene::find<Vein>("vein_PoisonBArea8_spark_1");
  game.waitSeconds(0.5f);
  // Long enough for four full gauges and a little over, which brings the dig count to 0.
  game.hold("PickelButtonDown", 4 * Default::maxGageValue + 2);
  ASSERT_EQ(vein->maxHoriCount, 0);
  // Called for the skip alone: its result is about the stone. The vein's object stays and loses
  // just its Shape, so the reference taken above remains usable throughout.
  backAfter(7.9 * minute);
  EXPECT_FALSE(vein->object().get<Shape>());
  backAfter(0.2 * minute);
  EXPECT_TRUE(vein->object().get<Shape>());
  EXPECT_EQ(vein->maxHoriCount, 4);
}

}  // namespace
}  // namespace VYR2
