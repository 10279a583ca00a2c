/*
 * Plays through what keeps the player alive: the battery's drain by zone and drink, what an empty
 * battery costs, and the choices after a death. The tests set stored or running state, open a
 * scene, let time pass and compare exact numbers, so the order and length of the waits matter.
 * Some deaths are answered with a continue or a game end, others are left standing to see what is
 * then refused. The last tests cover the lock and the status page.
 */
#include "common/system_script.h"
#include "platform/ui/image.h"
#include "support/vyr1_game.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/main_status.h"
#include "vyr1/save_wipe.h"
#include "vyr1/story/goal_banner.h"
#include "vyr1/story/message.h"
#include "vyr1/story/terminal.h"
#include "vyr1/world/map.h"
#include "vyr1/world/temperature.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

struct Drain {
  const char* scene;
  bool againstCold, againstHeat;
  int perSecond;
};

class Vyr1Drain : public testing::TestWithParam<Drain> {};

TEST_P(Vyr1Drain, FollowsZoneAndDrink) {
  const Drain drain = GetParam();
  Vyr1Game game;
  SystemScript::koukaFlag_cold = drain.againstCold;
  SystemScript::koukaFlag_hot = drain.againstHeat;
  ondo::SaveOndo();
  game.standIn(drain.scene, 9);
  game.clearCreatures();
  // Read after the scene has opened, so that the five seconds below are what counts: 15 in
  // "main_a8" without a drink at 3 a second, 5 with the drink against cold.
  const int before = battery::Battery;
  game.waitSeconds(5);
  EXPECT_EQ(before - battery::Battery, 5 * drain.perSecond);
}

// "main_c5" with the drink against cold still costs 3: the wrong drink gives no relief.
INSTANTIATE_TEST_SUITE_P(, Vyr1Drain,
                         testing::Values(Drain{"main2", false, false, 0}, Drain{"main_a1", false, false, 1},
                                         Drain{"main_d1", false, true, 2}, Drain{"main_a8", false, false, 3},
                                         Drain{"main_a8", true, false, 1}, Drain{"main_c5", true, false, 3},
                                         Drain{"main_c5", false, true, 1}));

TEST(Vyr1Survival, ADrinkWearsOffOnlyWhileThePlayerIsFree) {
  Vyr1Game game;
  game.standIn("main_d1", 40);
  SystemScript::koukaFlag_cold = true;
  // One second is left. Three seconds with the map open must not use it up; 1.1 seconds after
  // closing it must.
  SystemScript::koukaTime_cold = 1;
  game.tap("minimap_bgLine");
  game.waitSeconds(3);
  EXPECT_TRUE(SystemScript::koukaFlag_cold && ondo::instance->hotDrink->object().active());
  game.tap("close");
  game.waitSeconds(1.1f);
  EXPECT_FALSE(SystemScript::koukaFlag_cold || ondo::instance->hotDrink->object().active());
}

TEST(Vyr1Survival, AnEmptyBatteryCostsLifeUntilTheShipRefillsBoth) {
  Vyr1Game game;
  SaveData::SetInt(keyOf(KEY::initBattery), 0);
  game.resume();
  game.waitSeconds(2);
  // Two seconds on an empty battery take 30 of 180.
  EXPECT_EQ(HP::hp, 150);
  EXPECT_TRUE(game.shows("DANGER"));
  game.walkTo(0);
  game.waitSeconds(2);
  EXPECT_EQ(HP::hp, 180);
  EXPECT_EQ(battery::Battery, 180);
  EXPECT_FALSE(game.shows("DANGER"));
}

TEST(Vyr1Survival, WipingTheDataInTheFieldKillsNobody) {
  Vyr1Game game;
  game.standIn("main_a1", 20);
  wipeSaveData();
  // Walking on after the wipe gives the running game time to meet the emptied save before the new
  // start is checked.
  game.walkTo(30);
  EXPECT_FALSE(game.control("GE"));
  game.resume();
  EXPECT_EQ(Scene::name(), baseScene);
  EXPECT_EQ(HP::hp, 180);
  EXPECT_EQ(battery::Battery, 180);
  EXPECT_EQ(mainstatus::Deadcount, 0);
}

void dieAndChoose(Vyr1Game& game, const char* choice, const char* confirmation) {
  HP::DM(999);
  game.tapWhenShown(choice);
  game.tapWhenShown(confirmation);
}

TEST(Vyr1GameOver, ThreeContinuesAndThenGameEndEmptiesTheBag) {
  Vyr1Game game;
  game.standIn("main_a1", 20);
  for (const ItemId id : {ItemId::Ore, ItemId::Stone, ItemId::Body, ItemId::Gun}) {
    Inventory::itemupdate(id, Inventory::Change::Add);
  }
  for (int death = 0; death < 3; ++death) {
    dieAndChoose(game, "CON", "conok");
    EXPECT_EQ(HP::hp, 90);
    EXPECT_TRUE(playerInControl());
  }
  HP::DM(999);
  game.wait(60);
  // After three continues the button may be gone or do nothing; either way no confirmation may
  // come up.
  if (game.control("CON")) game.tap("CON");
  EXPECT_FALSE(game.control("conok"));

  // This strikes him again while he is still dead; the count of 4 below, three continued deaths
  // and this one, shows that the second blow adds none.
  dieAndChoose(game, "GE", "endok");
  game.settle();
  EXPECT_EQ(Scene::name(), baseScene);
  EXPECT_EQ(game.player().pos, SystemScript::pos);
  EXPECT_EQ(HP::hp, 180);
  EXPECT_EQ(SystemScript::continuecount, 3);
  EXPECT_EQ(mainstatus::Deadcount, 4);
  // Ore, stone and food go, while the body and the gun stay. Sstock is counted apart from what he
  // holds: 10 of the food there, none in hand.
  EXPECT_FALSE(itemlist::held(ItemId::Ore) || itemlist::held(ItemId::Stone) ||
               itemlist::held(ItemId::SpaceFood));
  EXPECT_TRUE(itemlist::held(ItemId::Body) && itemlist::held(ItemId::Gun));
  EXPECT_EQ(itemlist::of(ItemId::SpaceFood).Sstock, 10);
}

TEST(Vyr1GameOver, GameEndStoresFullVitalsWhereverTheDrainStands) {
  Vyr1Game game;
  // Deaths across a whole second of the drain's countdown, one of which leaves a drain due.
  for (int frames = 0; frames < 60; ++frames) {
    game.standIn("main_a8", 20);
    game.wait(frames);
    HP::DM(999);
    game.tapWhenShown("GE");
    game.tapWhenShown("endok");
    ASSERT_TRUE(game.waitFor([] { return Scene::name() == baseScene; }, 10));
    // A drain charged after the refill would leave less than 180 here, as "main_a8" takes 3 a
    // second without a drink.
    EXPECT_EQ(SaveData::GetInt(keyOf(KEY::initBattery)), 180) << frames;
    EXPECT_EQ(SaveData::GetInt(keyOf(KEY::initHp)), 180) << frames;
  }
}

TEST(Vyr1GameOver, ClosesTheMapAndRefusesToContinueOffline) {
  Vyr1Game game;
  game.resume();
  game.tap("minimap_bgLine");
  game.reachable = false;
  dieAndChoose(game, "CON", "conok");
  EXPECT_TRUE(game.shows("lost the Internet"));
  EXPECT_FALSE(mapui::instance->mapwin->active());
  EXPECT_EQ(HP::hp, 0);
  // A refused continue costs nothing: the three are still there.
  EXPECT_EQ(SystemScript::continuecount, 3);
}

TEST(Vyr1GameOver, AContinueInALakeComesRoundOnTheShore) {
  Vyr1Game game;
  game.rideIn("main_c2", 10);
  dieAndChoose(game, "CON", "conok");
  game.wait(5);
  EXPECT_NEAR(game.x(), 31.96f, 0.01f);
  EXPECT_EQ(game.car().object().x(), 34);
  EXPECT_EQ(move::movemode, MoveMode::Free);
}

TEST(Vyr1GameOver, AMessageWaitsUntilThePlayerLivesAgain) {
  Vyr1Game game;
  // With its key removed the message is due again, so its absence while he is dead means that it
  // waits.
  SaveData::Remove("STORYKEY_FIRSTCOLDAREA");
  game.standIn("main_d1", 40);
  HP::DM(999);
  game.waitSeconds(3);
  EXPECT_FALSE(Message::instance->showing());
  game.tap("CON");
  game.tapWhenShown("conok");
  EXPECT_TRUE(game.waitFor([] { return Message::instance->showing(); }, 60));
}

TEST(Vyr1GameOver, ARiderWhoDiesAsTheSceneOpensStaysDead) {
  Vyr1Game game;
  game.rideIn("main_a1", 20);
  HP::hp = 10;
  battery::Battery = 0;
  // With 10 left and an empty battery, which takes 30 in two seconds, he dies soon after the scene
  // opens; the start as a rider must not put him back in control.
  game.loadScene("main_a1");
  game.wait(60);
  EXPECT_TRUE(game.control("GE"));
  EXPECT_FALSE(playerInControl());
  EXPECT_EQ(SaveData::GetInt(keyOf(KEY::initMode)), int(MoveMode::Dying));
}

TEST(Vyr1GameOver, NoWindowOpensUnderIt) {
  Vyr1Game game;
  game.standIn("main_a1", 20);
  HP::DM(999);
  game.tap("minimap_bgLine");
  EXPECT_FALSE(mapui::instance->mapwin->active());
  Inventory::itemupdate(ItemId::KirRecord, Inventory::Change::Add);
  Goal::instance->visibleGoalList();
  EXPECT_FALSE(tanmatu::instance->flag || tanmatu::instance->selfflag);
}

TEST(Vyr1Lock, NoButtonOfTheFieldBreaksIt) {
  Vyr1Game game;
  game.rideIn("main_a9", 46);
  game.keepAlive();
  // The button has to be up first, or its absence under the lock would prove nothing.
  ASSERT_TRUE(game.waitFor([&] { return game.control("getoffbtn").has_value(); }, 90));
  lockPlayer();
  game.wait(30);
  EXPECT_FALSE(game.control("getoffbtn"));
  game.tap("getItaiBtnDown");
  EXPECT_FALSE(itemlist::held(ItemId::Body));
}

TEST(Vyr1Status, ShowsLevelsAndTotals) {
  Vyr1Game game;
  SaveData::SetInt(keyOf(KEY::hpLevel), 12);
  SaveData::SetInt(keyOf(KEY::batteryLevel), 8);
  SaveData::SetInt(keyOf(KEY::initDeadCount), 7);
  // 363725 seconds are 101 hours (363600), 2 minutes and 5 seconds, shown as 101:02:05.
  SaveData::SetString(keyOf(KEY::initPlayTime), "363725");
  game.resume();
  game.tap("menubtn");
  game.tapWhenShown("act2");
  EXPECT_THAT(game.look().texts, testing::IsSupersetOf({"MAX", "LV3", "LV1", "7回", "0%", "101:02:05"}));
}

}  // namespace

}  // namespace VYR1
