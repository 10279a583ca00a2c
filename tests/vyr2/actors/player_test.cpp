/*
 * Drives the player through presses, holds and taps on the screen and checks where he ends up,
 * what stops him and what his death leads to. The fixture quiets the story before each test, and a
 * test then enters an area at a chosen place. Where creatures could interfere, they are cleared
 * first, so that only the ground or a pool acts on him.
 */
#include "common/save_data.h"
#include "support/vyr2_game.h"
#include "vyr2/core/life_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {
namespace {

using enum AreaList;

// GoogleTest builds a new fixture, and with it a new game, for each test.
class Vyr2Player : public testing::Test {
 protected:
  void SetUp() override { game.quietStory(); }

  float x() const { return game.player().object().x(); }

  Vyr2Game game;
};

TEST_F(Vyr2Player, WalksToATapAtHisPaceAndStopsExactlyThere) {
  game.enter(BaseCamp, -15);
  game.press({game.onScreen({-11.97f, 0}).x, 215});
  const float target = game.player().tapPosition.x;
  game.release();
  game.wait(8);
  // At 0.1 a step, the press, the release and the 8 steps waited make ten steps, from -15 to -14.
  EXPECT_NEAR(x(), -14, 0.001f);

  // One entry in the list is enough to halve his pace: the next ten steps cover 0.5.
  GameManager::snails_adhesionList.emplace_back(Scene::create("snail"));
  game.wait(10);
  EXPECT_NEAR(x(), -13.5f, 0.001f);
  game.wait(60);
  // Exact, since the last step must be cut short: from -13.5 steps of 0.05 reach -12, and only
  // about 0.03 remains to the target.
  EXPECT_EQ(x(), target);
  EXPECT_EQ(game.player().playerState, PlayerState::stay);
}

// Held to keep him going, a finger lies ahead of him as far as the camera keeps it: lifted, it stops him
// where he is. A tap goes on to its point.
TEST_F(Vyr2Player, ALiftedHoldStopsHimWhereATapWouldHaveLedHimOn) {
  game.enter(BaseCamp, -15);
  expectALiftedHoldStopsButATapGoesOn(game, [this] { return x(); });
}

TEST_F(Vyr2Player, NeitherAControlNorAWindowLetsHimWalk) {
  game.enter(BaseCamp, -15);
  game.hold("minimap_bgLine", 10);
  ASSERT_EQ(GameManager::gameState, GameState::MapOpen);
  // This tap lands while the map is open. Had it or the tap on Close been taken as a walking
  // target, the ten steps after would have moved him.
  game.tap(Vec2{900, 300});
  game.tap("Close");
  game.wait(10);
  EXPECT_EQ(x(), -15);
}

TEST_F(Vyr2Player, MagmaAndTheEndOfTheWorldStopHim) {
  const float magma = planOf(VolcanoArea3).xOfCell(55);
  game.enter(VolcanoArea3, magma + 4);
  game.clearCreatures();
  // walkTo() reports failure here because he never arrives: magma holds him 2 short of its cell,
  // the end of the world 1 short.
  EXPECT_FALSE(game.walkTo(magma - 4));
  game.wait(2);
  EXPECT_FLOAT_EQ(x(), magma + 2);

  game.enter(NormalArea3, planOf(NormalArea3).right() - 4);
  game.clearCreatures();
  EXPECT_FALSE(game.walkTo(game.plan().right()));
  game.wait(2);
  EXPECT_FLOAT_EQ(x(), game.plan().right() - 1);
}

TEST_F(Vyr2Player, KeepsToTheSlopeHoweverShortHisSteps) {
  const AreaPlan& plan = planOf(UnderGroundArea1);
  game.enter(UnderGroundArea1, plan.xOfCell(50) + 1);
  const float top = game.player().object().y();
  ASSERT_TRUE(game.walkTo(plan.xOfCell(49.5f)));
  // Twenty moves of 0.02, each far shorter than a normal step of 0.1, must still carry his height
  // along the slope.
  for (int i = 0; i < 20; ++i) game.tap(Vec2{game.onScreen({x() - 0.02f, 0}).x, 215});
  EXPECT_NEAR(game.player().object().y(), plan.standing(x()).y, 0.001f);
  ASSERT_TRUE(game.walkTo(plan.xOfCell(49) - 1));
  EXPECT_NEAR(game.player().initPositionY, top - 1, 0.001f);
}

TEST_F(Vyr2Player, NeverLoadsHeld) {
  for (PlayerState state : {PlayerState::canNotMove, PlayerState::canNotMove_damaged, PlayerState::vein}) {
    // A state that holds him is written as his saved status, and after loading he must be able to
    // walk all the same.
    SaveData::SetClass(SaveKey::savePlayerStatus, SavePlayerStatus{.playerState = state});
    game.loadScene("Main_VYR2");
    game.wait(15);
    EXPECT_TRUE(game.walkTo(-8)) << enumName(state);
  }
}

TEST_F(Vyr2Player, APoisonPoolHurts) {
  const AreaPlan& plan = planOf(PoisonBArea1);
  game.enter(PoisonBArea1, plan.pools[0].x);
  game.clearCreatures();
  const float before = GameManager::life;
  game.waitSeconds(3);
  EXPECT_LT(GameManager::life, before);
}

TEST_F(Vyr2Player, DeathIsGameOverUnlessAChipFellsHimBesideALivingCompanion) {
  const struct {
    DamageType damage;
    Buddy buddy;
    GameState before, after;
  } cases[] = {{DamageType::Other, Buddy::Gilbert, GameState::Main, GameState::GameOver},
               {DamageType::Chip, Buddy::None, GameState::Main, GameState::GameOver},
               {DamageType::Chip, Buddy::Anik, GameState::Main, GameState::GameOver},
               {DamageType::Chip, Buddy::Gilbert, GameState::Main, GameState::Event},
               {DamageType::Other, Buddy::None, GameState::AreaChange, GameState::AreaChange},
               {DamageType::Other, Buddy::None, GameState::Ending, GameState::Ending}};
  // With Anik marked dead, a chip's fatal blow beside him ends the game, while beside Gilbert it
  // starts an event. In AreaChange and Ending a death changes nothing.
  EventFlag::Set(EventFlagList::DEAD_ANIK, true);
  for (const auto& [damage, buddy, before, after] : cases) {
    game.enter(RuinArea2);
    GameManager::followBuddy = buddy;
    // Set after enter() and before the life drops to 0, so that the death is judged with the row's
    // values.
    GameManager::gameState = before;
    LifeManager::damageType = damage;
    GameManager::life = 0;
    game.wait(2);
    EXPECT_EQ(GameManager::gameState, after)
        << static_cast<int>(damage) << " with " << static_cast<int>(buddy);
  }
}

}  // namespace
}  // namespace VYR2
