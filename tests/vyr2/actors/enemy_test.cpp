/*
 * Places creatures at signed distances from the player in an almost empty area, steps the game and
 * reads the effect from state, position, wounds or drops. The death tests roll drops directly or
 * deal a fatal blow, then look at the scene, the save data or the game state. A window is opened
 * and closed just by writing the game state.
 */
#include "common/save_data.h"
#include "platform/motion/animator.h"
#include "vyr2/actors/arena.h"
#include "vyr2/items/item.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {
namespace {

using EnemyState = EnemyController::EnemyState;

int dropCount() {
  int count = 0;
  for (const auto& [kind, number] : Arena::drops()) count += number;
  return count;
}

TEST(Enemy, NoticesOnlyWhatIsInFrontAndGivesUpFarAway) {
  Arena game;
  game.enterEmpty();
  // The two uneune differ only in their side, so the one at -5 faces away and misses him, while a
  // noppo at the same -5 notices him all the same.
  const Ref<EnemyController> ahead = game.meet(EnemyKind::uneune, 5);
  const Ref<EnemyController> turnedAway = game.meet(EnemyKind::uneune, -5);
  const Ref<EnemyController> noppo = game.meet(EnemyKind::noppo, -5);
  game.wait(1);
  EXPECT_EQ(ahead->enemyState, EnemyState::warning);
  EXPECT_TRUE(ahead->warningObj->active());
  EXPECT_EQ(turnedAway->enemyState, EnemyState::stay);
  EXPECT_EQ(noppo->enemyState, EnemyState::warning);

  game.walkTo(Arena::playerX() - 9);
  EXPECT_EQ(ahead->enemyState, EnemyState::stay);
  EXPECT_FALSE(ahead->warningObj->active());
}

TEST(Enemy, FreezesItsChaseBehindAWindowButPatrolsOn) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> chaser = game.meet(EnemyKind::woo, 5);
  const Ref<EnemyController> stroller = game.meet(EnemyKind::woo, 20);
  game.wait(1);
  GameManager::gameState = GameState::MenuOpen;
  const float chaserX = chaser->object().x(), strollerX = stroller->object().x();
  EXPECT_TRUE(game.waitFor([&] { return std::abs(stroller->object().x() - strollerX) > 0.5f; }));
  // Compared exactly: the chaser may not move at all while the other woo covers more than 0.5.
  EXPECT_EQ(chaser->object().x(), chaserX);
  EXPECT_FALSE(chaser->animator->getBool("move"));

  GameManager::gameState = GameState::Main;
  EXPECT_EQ(game.nextHit(), 6);
}

TEST(Enemy, StaysInsideItsAreaAndDropsWhereThePlayerCanReach) {
  Arena game;
  const AreaPlan& area = planOf(AreaList::NormalArea3);
  game.enterEmpty(area.area, area.right() - 15);
  // The player stands at right() - 15, so this one starts at right() - 0.5, past the limit of
  // right() - 1 to which it must be brought back.
  const Ref<EnemyController> creature = game.meet(EnemyKind::rolybug, 14.5f);
  creature->SetRightDirection();
  game.wait(2);
  EXPECT_NEAR(creature->object().x(), area.right() - 1, 0.1f);
  for (int i = 0; i < 200; ++i) creature->DropItem();
  for (const Ref<Item>& item : Scene::findAll<Item>()) EXPECT_LT(item->object().x(), area.right() - 0.9f);
}

TEST(Enemy, HitsHarderWhileTheBigOctopusIsOut) {
  Arena game;
  game.enterEmpty();
  game.meet(EnemyKind::uneune, 1);
  GameManager::octpusBig_EmergenceFlag = true;
  // The flag adds 5 to the usual 4, and clearing it gives 4 again, so it counts at the moment of
  // the hit.
  EXPECT_EQ(game.nextHit(), 9);
  GameManager::octpusBig_EmergenceFlag = false;
  EXPECT_EQ(game.nextHit(), 4);
}

TEST(EnemyDeath, RollsUpToThreeDrops) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> creature = game.meet(EnemyKind::rolybug, 20);
  constexpr int kills = 1000;
  int times[4] = {};
  for (int i = 0; i < kills; ++i) {
    // The number of new scene roots is the number of drops and indexes the array, so one kill may
    // add three at most.
    const size_t before = Scene::roots().size();
    creature->DropItem();
    ++times[Scene::roots().size() - before];
  }
  // The means add up to the 1000 kills. The margins exceed three standard deviations: for 621 in
  // 1000 independent kills one is about 15, and 50 is allowed.
  EXPECT_NEAR(times[0], 155, 40);
  EXPECT_NEAR(times[1], 621, 50);
  EXPECT_NEAR(times[2], 194, 40);
  EXPECT_NEAR(times[3], 30, 18);
}

TEST(EnemyDeath, WhatFallsFromTheAirLiesWhereItCanBePickedUp) {
  Arena game;
  game.enterEmpty();
  const Ref<EnemyController> manta = game.meet(EnemyKind::manta, 20);
  while (dropCount() == 0) manta->DropItem();
  manta->object().destroy();
  const Ref<Item> drop = Scene::find<Item>();
  EXPECT_NEAR(drop->object().y(), game.plan().soil(0).y, 0.001f);
  ASSERT_TRUE(game.walkTo(drop->object().x()));
  EXPECT_TRUE(game.waitFor([&] { return !drop; }, 300));
}

TEST(EnemyDeath, DropsVanishAfterFiveMinutesButNotTheWatchers) {
  Arena game;
  game.enterEmpty();
  game.meet(EnemyKind::isekiWatcher, 20)->DamageLife(9999);
  EXPECT_EQ(dropCount(), 12);
  const Ref<EnemyController> rolybug = game.meet(EnemyKind::rolybug, 20);
  while (dropCount() == 12) rolybug->DropItem();
  rolybug->object().destroy();
  // 299 s falls short of the five minutes, 301 s exceeds them. The watcher's 12 are older and must
  // still lie there.
  game.waitSeconds(299);
  EXPECT_GT(dropCount(), 12);
  game.waitSeconds(2);
  EXPECT_EQ(dropCount(), 12);
}

TEST(EnemyDeath, EachKillIsSavedAndTheFifthClearsAGoal) {
  Arena game;
  game.enterEmpty();
  for (int kills = 1; kills <= 5; ++kills) {
    const Ref<EnemyController> creature = game.meet(EnemyKind::uneune, 20);
    creature->DamageLife(9999);
    // The second blow falls on a creature already dead and must not count as another kill.
    creature->DamageLife(9999);
    EXPECT_EQ(DeviceController::CheckGoalClear(ClearConditionList::KillEnemy5), kills == 5);
    SaveData::ReloadSaveData();
    EXPECT_EQ(SaveData::GetInt("KEY_KILLENEMYCOUNT_VYR2"), kills) << "each kill is on disk at once";
  }
}

TEST(EnemyDeath, TheGuardsScriptWaitsForAWindowToClose) {
  Arena game;
  game.enter(AreaList::UnderGroundBossArea);
  const Ref<EnemyController> guard = game.areaRoot().getInChildren<EnemyController>();
  guard->object().setActive(true);
  game.wait(2);
  GameManager::gameState = GameState::MenuOpen;
  guard->DamageLife(9999);
  // A script that ignored the window would have started within these 120 steps, and the check
  // after closing allows it only two.
  game.wait(120);
  GameManager::gameState = GameState::Main;
  game.wait(2);
  EXPECT_EQ(GameManager::gameState, GameState::Event);
}

}  // namespace
}  // namespace VYR2
