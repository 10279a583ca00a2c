/*
 * Checks what is special to single species: clinging, lifting, stunning, beams and gas. Each test
 * puts creatures near the player, waits for the effect to begin and then disturbs it by spray,
 * death, a buggy, a menu or the loss of the area. Much of it concerns effects shared through
 * GameManager or the player, which must end with their last cause and not before. A press near the
 * left edge of the screen serves as the attempt to walk away.
 */
#include "vyr2/actors/arena.h"
#include "vyr2/actors/species/clinging_species.h"
#include "vyr2/actors/species/lady_bug_controller.h"
#include "vyr2/actors/species/poison_gas_controller.h"

namespace VYR2 {
namespace {

using EnemyState = EnemyController::EnemyState;

bool clings() { return GameManager::anythingClings(); }
// Measured from the ground at x = 0 and not from the ground below him, so it holds only where both
// are level.
float heightOfPlayer() { return Arena::player().object().y() - Arena::plan().standing(0).y; }

// A kind that clings, with the distance its carrier covers in one step: 0.1 is his normal pace,
// 0.05 half of it.
struct Clinger {
  EnemyKind kind;
  float pace;  // of the player who carries it
};

class Clinging : public testing::TestWithParam<Clinger> {};

TEST_P(Clinging, RidesAlongAndBitesUntilSprayed) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> creature = game.meet(GetParam().kind, 2);
  ASSERT_TRUE(game.waitFor(clings));

  const float start = Arena::playerX(), life = GameManager::life;
  game.press({10, 215});
  game.wait(179);
  game.release();
  // 181 is the 179 steps waited plus one each for press and release. At 0.05 that makes 9.05, at
  // 0.1 it makes 18.1.
  EXPECT_NEAR(start - Arena::playerX(), 181 * GetParam().pace, 0.3f);
  EXPECT_LT(std::abs(creature->object().x() - Arena::playerX()), 1.3f);
  // Three bites are expected in that time, and one more or less is allowed since the first may
  // fall on either side of the start.
  EXPECT_NEAR(life - GameManager::life, 3 * creature->hitPoint, creature->hitPoint);

  game.spray();
  ASSERT_TRUE(game.waitFor([] { return !clings(); }, 10));
  // Sprayed off, it must neither bite nor wake for 100 steps, but must be awake within 90 more.
  EXPECT_EQ(game.nextHit(100), 0);
  EXPECT_EQ(creature->enemyState, EnemyState::stop);
  EXPECT_TRUE(game.waitFor([&] { return creature->enemyState != EnemyState::stop; }, 90));
}

TEST_P(Clinging, LetsGoWhenThePlayerLeavesTheArea) {
  Arena game;
  // Starts 6 from the left end, so that the way out is short even at half pace.
  game.enterEmpty(AreaList::NormalArea1, planOf(AreaList::NormalArea1).left() + 6);
  game.meet(GetParam().kind, 2);
  ASSERT_TRUE(game.waitFor(clings));
  ASSERT_TRUE(game.goTo(AreaList::BaseCamp));
  EXPECT_FALSE(clings());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Clinging,
                         testing::Values(Clinger{EnemyKind::seaAnemone, 0.05f},
                                         Clinger{EnemyKind::snails, 0.05f},
                                         Clinger{EnemyKind::starFishSpider, 0.1f}));

TEST(Snails, StopTheBuggyUntilTheLastOfThemIsGone) {
  Arena game;
  game.enterEmpty();
  game.fetchBuggy();
  game.board();
  const Ref<EnemyController> first = game.meet(EnemyKind::snails, 3);
  const Ref<EnemyController> second = game.meet(EnemyKind::snails, 3.5f);
  const Ref<EnemyController> third = game.meet(EnemyKind::snails, 4);
  ASSERT_TRUE(game.waitFor([] { return GameManager::snails_buggyAdhesionList.size() == 3; }));
  EXPECT_NEAR(second->object().x() - Arena::playerX(), 1.8f, 0.01f);

  // One snail is killed and another removed outright. Both ways must take it off the list, and the
  // one left must still hold the buggy.
  first->DamageLife(9999);
  third->object().destroy();
  const float x = Arena::playerX();
  game.press({10, 215});
  game.wait(200);
  EXPECT_EQ(Arena::playerX(), x);
  ASSERT_EQ(GameManager::snails_buggyAdhesionList.size(), 1u);
  EXPECT_TRUE(second->object().get<ClingingSpecies>()->adhesionFlag_buggy);
  EXPECT_TRUE(game.control("GetOffButton"));

  second->DamageLife(9999);
  game.wait(10);
  // The finger is still down, so the buggy drives off by itself once the last snail is dead. More
  // than 1 in ten steps is faster than he walks.
  EXPECT_LT(Arena::playerX(), x - 1);
}

TEST(Snails, KilledWhileDazedStayDead) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> snail = game.meet(EnemyKind::snails, 1);
  ASSERT_TRUE(game.waitFor(clings));
  // The flag is raised directly to daze the snail. It is killed before the daze ends, and the end
  // of the daze must not bring it back to life.
  GameManager::insectSprayFlag = true;
  game.waitSeconds(2.5f);
  snail->DamageLife(9999);
  game.waitSeconds(1);
  EXPECT_TRUE(snail->dead());
}

TEST(Ladybug, LiftsARiderOutOfTheBuggyAndDropsHim) {
  Arena game;
  game.enterEmpty();
  game.fetchBuggy();
  game.board();
  game.meet(EnemyKind::ladybug, 3);
  ASSERT_TRUE(game.waitFor([] { return heightOfPlayer() > 0.5f; }, 300));
  EXPECT_TRUE(game.player().object().active());

  const float x = Arena::playerX();
  float highest = 0;
  // Records the peak during the wait for the hit, as he is back on the ground by the time the
  // height is read.
  game.afterEachStep = [&] { highest = std::max(highest, heightOfPlayer()); };
  game.press({10, 215});
  EXPECT_EQ(game.nextHit(), 12);
  // The press is held throughout the flight but must not move him sideways. It takes effect once
  // he has landed.
  EXPECT_EQ(Arena::playerX(), x);
  EXPECT_NEAR(highest, 2.9f, 0.15f);
  EXPECT_NEAR(heightOfPlayer(), 0, 0.001f);
  game.wait(10);
  EXPECT_LT(Arena::playerX(), x - 0.5f);
}

TEST(Ladybug, LetsGoWhenSprayedAndDropsItsItemsOnce) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> ladybug = game.meet(EnemyKind::ladybug, 3);
  ASSERT_TRUE(game.waitFor([] { return heightOfPlayer() > 0.1f; }, 300));
  game.spray();
  ASSERT_TRUE(game.waitFor([] { return heightOfPlayer() < 0.001f; }, 10));

  // It dies just before its rest ends.
  int rolls = 0;
  // Replaces the drops by a single entry at 100 that only counts, so a second roll after the
  // landing would show in rolls.
  ladybug->drops = {{{"Counted", [&](Object&) { ++rolls; }}, 100}};
  game.waitFor(
      [&] { return ladybug->object().get<LadyBugController>()->state == LadyBugController::State::Normal; });
  ASSERT_GT(game.nextHit(), 0);
  game.waitSeconds(3.5f);
  ladybug->DamageLife(9999);
  game.waitSeconds(0.4f);
  const int rollsOnLanding = rolls;
  EXPECT_TRUE(game.waitFor([&] { return !ladybug; }, 180));
  EXPECT_EQ(rolls, rollsOnLanding);
}

TEST(Jellyfish, StunsForThreeShocks) {
  Arena game;
  game.enterEmpty();
  game.meet(EnemyKind::jellyfish, 2);
  EXPECT_EQ(game.nextHit(), 4);
  const float x = Arena::playerX();
  game.press({10, 215});
  // Two more shocks of 4 follow the first. Though the finger is down, he stays in place until the
  // third has passed.
  EXPECT_EQ(game.nextHit() + game.nextHit(), 8);
  EXPECT_EQ(Arena::playerX(), x);
  game.wait(10);
  EXPECT_LT(Arena::playerX(), x - 0.5f);
}

TEST(Jellyfish, HurtsARiderWithoutStunningHim) {
  Arena game;
  game.enterEmpty();
  game.fetchBuggy();
  game.board();
  game.meet(EnemyKind::jellyfish, 2);
  EXPECT_EQ(game.nextHit(), 4);
  EXPECT_TRUE(game.walkTo(Arena::playerX() - 8));
  EXPECT_TRUE(GameManager::playerIsRiding());
}

TEST(Hazards, ABeamOrADropHurtsOnce) {
  Arena game;
  game.enterEmpty();
  for (const EnemyKind kind : {EnemyKind::chip, EnemyKind::seadragon}) {
    const Ref<EnemyController> creature = game.meet(kind, 2);
    EXPECT_EQ(game.nextHit(), creature->hitPoint);
    EXPECT_EQ(game.nextHit(60), 0);
    // Removed before the next kind arrives, so that a late hit can't be counted for the wrong one.
    creature->object().destroy();
  }
}

TEST(Hazards, GasPoisonsUntilTheLastVentIsBroken) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> near = game.meet(EnemyKind::poisonGas, 0.5f);
  const Ref<EnemyController> far = game.meet(EnemyKind::poisonGas, 10);
  // The button must be there by the next line, as value() throws when there is none.
  game.waitSeconds(0.3f);
  game.press(game.control("PickelButtonDown").value().tapPoint);
  ASSERT_TRUE(game.waitFor([&] { return near->life < 100; }, 120));
  // A blow takes 36, so a vent goes from 100 to 64 and 28 and breaks at the third.
  EXPECT_EQ(near->life, 64);
  ASSERT_TRUE(game.waitFor([&] { return near->dead(); }, 180));
  game.release();
  // With the near vent broken its harm stops, but the poison flag stays up for the far one, which
  // still stands.
  EXPECT_FALSE(PoisonGasController::posionGasDamageAction);
  EXPECT_TRUE(GameManager::poisonDamageFlag);

  game.fetchBuggy();
  game.board();
  ASSERT_TRUE(game.walkTo(far->object().x()));
  // 85 steps are enough for two blows, 100 - 72 = 28, and 31 more for the last.
  game.hold("PickelButtonDown", 85);
  EXPECT_EQ(far->life, 28);
  game.hold("PickelButtonDown", 31);
  EXPECT_TRUE(far->dead());
  EXPECT_FALSE(GameManager::poisonDamageFlag);
}

TEST(Ladybug, PutsThePlayerBackOnTheGroundAfterABuggyResetInMidLift) {
  Arena game;
  game.enterEmpty();
  game.meet(EnemyKind::ladybug, 2);
  ASSERT_TRUE(game.waitFor([] { return heightOfPlayer() > 1; }));
  // The order matters: each tap brings up the next button, and the last one closes the menu so
  // that the lift can go on.
  for (const char* button :
       {"MenuButtonTap", "StatusTab", "BuggyResetButton", "YesButtonPush", "MenuButtonTap"})
    game.tapWhenShown(button);
  ASSERT_GT(game.nextHit(), 0);
  EXPECT_NEAR(heightOfPlayer(), 0, 0.001f);
}

TEST(Jellyfish, EndsNoStunButItsOwn) {
  Arena game;
  game.enterEmpty();
  game.meet(EnemyKind::jellyfish, 15);
  // The stun is set by hand with the jellyfish 15 away, so it is not the creature's to end.
  Arena::player().playerState = PlayerState::canNotMove_damaged;
  game.wait(5);
  EXPECT_EQ(Arena::player().playerState, PlayerState::canNotMove_damaged);
}

TEST(Hazards, AVentIsFacedToBeBrokenAndItsButtonFreesNobodyWhoIsHeld) {
  Arena game;
  game.enterEmpty();
  game.meet(EnemyKind::poisonGas, 0.8f);
  Arena::player().SetLeftDirection();
  game.waitSeconds(0.3f);
  game.hold("PickelButtonDown", 5);
  // The vent is to his right while he was turned left, so using the button must turn him.
  EXPECT_EQ(Arena::player().playerDirection, PlayerDirection::right);

  Arena::player().playerState = PlayerState::canNotMove_damaged;
  game.hold("PickelButtonDown", 5);
  EXPECT_EQ(Arena::player().playerState, PlayerState::canNotMove_damaged);
}

TEST(Hazards, NeitherAStareNorALiftNorADeadVentOutlastsItsArea) {
  Arena game;
  game.enterEmpty();
  game.meet(EnemyKind::whiteMonster, 5);
  const Ref<EnemyController> ladybug = game.meet(EnemyKind::ladybug, 2);
  const Ref<EnemyController> vent = game.meet(EnemyKind::poisonGas, 8);
  ASSERT_TRUE(game.waitFor([] { return Arena::player().eyeEffect->activeSelf(); }));
  // No step runs before the check, so the stare must end in the very act of switching the area
  // off.
  Arena::areaRoot().setActive(false);
  EXPECT_FALSE(Arena::player().eyeEffect->activeSelf());

  Arena::areaRoot().setActive(true);
  ASSERT_TRUE(game.waitFor([] { return heightOfPlayer() > 1; }));
  vent->DamageLife(999);
  Arena::areaRoot().setActive(false);
  // Off and on again in mid-lift: the ladybug must come back without him, and the broken vent must
  // not enter the list again.
  Arena::areaRoot().setActive(true);
  EXPECT_EQ(ladybug->object().get<LadyBugController>()->state, LadyBugController::State::Back);
  EXPECT_TRUE(GameManager::poisonGasList.empty());
}

}  // namespace
}  // namespace VYR2
