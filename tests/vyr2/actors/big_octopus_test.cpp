/*
 * Plays through the big octopus's whole visit: ten small octopuses killed bring her out, she
 * seizes the player, lets go, and later leaves or dies. The fixture marks her introduction as
 * already seen, so tests about her script clear that flag first. Progress is followed by waiting
 * on her state, while the game's global life, battery and event state are changed directly to
 * force the awkward cases. Those cases are a window, a ride, a running script, a save and an
 * interrupted dig.
 */
#include "vyr2/actors/arena.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/core/main_sound_controller.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

using State = OctpusBigController::State;

class BigOctopus : public testing::Test {
 protected:
  BigOctopus() {
    EventFlag::Set(EventFlagList::BIG_OCTOPUS_COUNT, true);
    EventFlag::Set(EventFlagList::ENCOUNT_BIG_OCTOPUS, true);
    game.enterEmpty();
  }

  void killLittleOnes(int count) {
    // Each victim is placed 20 to the right, given a step by meet(), and killed by damage far
    // beyond its life, so kills come one after another.
    for (int i = 0; i < count; ++i) game.meet(EnemyKind::octpus_s, 20)->DamageLife(9999);
  }
  bool reaches(State state, int maxSteps = 1800) {
    return game.waitFor([&] { return octopus().state == state; }, maxSteps);
  }
  void tapThroughScript() {
    // Stops as soon as the event state ends. After 600 taps it gives up without failing, so
    // callers check the outcome themselves.
    for (int i = 0; i < 600 && GameManager::gameState == GameState::Event; ++i) game.tap(Vec2{569, 400});
  }
  void keepAlive() {
    // The hook stays installed for the rest of the test. It refills life after every step, so
    // waits of up to 6000 steps don't end in a game over.
    game.afterEachStep = [] { GameManager::life = GameManager::fullLife(); };
  }

  static OctpusBigController& octopus() { return *GameManager::octpus->get<OctpusBigController>(); }
  static EnemyController& body() { return *octopus().enemyController; }
  static bool isOut() { return GameManager::octpus->active(); }
  static Music music() { return Scene::find<MainSoundController>()->nowNo; }

  Arena game;
};

TEST_F(BigOctopus, ComesSeizesRestsLeavesAndReturnsWithHerWounds) {
  // Nine kills must not be enough. The tenth small octopus is left to the player's gun, so 9 + 1 =
  // 10 brings her out through ordinary combat.
  killLittleOnes(9);
  game.wait(2);
  EXPECT_FALSE(isOut());
  game.meet(EnemyKind::octpus_s, 5);
  game.select(WeaponList::Gun);
  ASSERT_TRUE(game.waitFor(isOut));
  Arena::disarm();

  ASSERT_TRUE(reaches(State::Attack));
  EXPECT_EQ(music(), Music::BigOctopus);
  const float x = Arena::playerX();
  // The finger stays down through the whole seizure. His place must not change while she holds
  // him, and the same press must move him left once she lets go.
  game.press({10, 215});
  // The sum alone is checked, so three hits of 12 would pass. A hit that doesn't come within its
  // limit adds 0 and fails the test.
  EXPECT_EQ(game.nextHit(31) + game.nextHit(61) + game.nextHit(61), 36);
  EXPECT_EQ(Arena::playerX(), x);
  game.wait(5);
  game.release();
  EXPECT_LT(Arena::playerX(), x);

  ASSERT_TRUE(reaches(State::Wait));
  EXPECT_NEAR(octopus().object().y() - game.player().object().y(), 5, 0.01f);
  game.select(WeaponList::Gun);
  ASSERT_TRUE(game.waitFor([] { return body().life < 3000; }, 300));
  // Without this he would go on shooting, and she has to survive to leave and return.
  Arena::disarm();

  keepAlive();
  ASSERT_TRUE(reaches(State::Return, 6000));
  EXPECT_GE(GameManager::octpusBig_EmergenceTime, 60);
  ASSERT_TRUE(game.waitFor([] { return !isOut(); }));
  game.waitSeconds(1);
  EXPECT_NE(music(), Music::BigOctopus);

  killLittleOnes(10);
  ASSERT_TRUE(reaches(State::Attack));
  // Life below 3000 on her second visit shows that the earlier wound was kept.
  EXPECT_LT(body().life, 3000);
  EXPECT_TRUE(reaches(State::Back, 200));
}

TEST_F(BigOctopus, FirstComesWithAScriptAndKillsAnikIfHeIsStillOutThere) {
  EventFlag::Set(EventFlagList::ENCOUNT_BIG_OCTOPUS, false);
  EventFlag::Set(EventFlagList::FIND_ANIK, false);
  killLittleOnes(10);
  EXPECT_TRUE(EventManager::CheckFlag(EventFlagList::DEAD_ANIK));
  ASSERT_EQ(GameManager::gameState, GameState::Event);
  tapThroughScript();
  EXPECT_TRUE(EventManager::CheckFlag(EventFlagList::ENCOUNT_BIG_OCTOPUS));
  EXPECT_TRUE(reaches(State::Attack, 600));
}

// The last kill may land while a window is open, where no script can start.
TEST_F(BigOctopus, FirstComesBehindAWindowAsUsualAndBringsHerScriptNextTime) {
  EventFlag::Set(EventFlagList::ENCOUNT_BIG_OCTOPUS, false);
  killLittleOnes(9);
  GameManager::gameState = GameState::MenuOpen;
  killLittleOnes(1);
  // Read straight after the last kill, before the steps below, to show that she is already under
  // way.
  EXPECT_EQ(octopus().state, State::SetPosition) << "she waits for a script that cannot start";
  game.wait(2);
  EXPECT_EQ(GameManager::gameState, GameState::MenuOpen);
  GameManager::gameState = GameState::Main;
  ASSERT_TRUE(reaches(State::Attack));
  EXPECT_EQ(music(), Music::BigOctopus);
  // Still unset, because the script never ran; this is what lets the next ten kills start it.
  EXPECT_FALSE(EventManager::CheckFlag(EventFlagList::ENCOUNT_BIG_OCTOPUS));

  keepAlive();
  ASSERT_TRUE(reaches(State::Return, 6000));
  ASSERT_TRUE(game.waitFor([] { return !isOut(); }));
  killLittleOnes(10);
  EXPECT_EQ(GameManager::gameState, GameState::Event);
  tapThroughScript();
  EXPECT_TRUE(EventManager::CheckFlag(EventFlagList::ENCOUNT_BIG_OCTOPUS));
}

TEST_F(BigOctopus, GivesARiderHisSeatBack) {
  game.fetchBuggy();
  game.board();
  killLittleOnes(10);
  ASSERT_TRUE(reaches(State::Attack));
  ASSERT_TRUE(reaches(State::Back));
  EXPECT_TRUE(GameManager::playerIsRiding());
  // Being marked as riding is not enough: he must also be able to drive off.
  EXPECT_TRUE(game.walkTo(Arena::playerX() - 5));
}

TEST_F(BigOctopus, LetsGoForGoodEvenWhileAScriptRuns) {
  killLittleOnes(10);
  ASSERT_TRUE(reaches(State::Attack));
  EventFlag::Set(EventFlagList::FIRST_HALFBATTERY, false);
  // With the first-half-battery flag cleared, a low charge starts a script while she holds him.
  // Her release must then come although the game is in its event state.
  GameManager::battery = 10;
  ASSERT_TRUE(game.waitFor([] { return GameManager::gameState == GameState::Event; }, 70));
  ASSERT_TRUE(reaches(State::Back));
  tapThroughScript();
  EXPECT_TRUE(game.walkTo(Arena::playerX() - 5));
}

TEST_F(BigOctopus, RoamsThePlayersRegion) {
  killLittleOnes(10);
  game.wait(2);
  octopus().area = AreaList::IceArea1;
  // The two waits bracket her move: she is still in the ice area after 9.9 seconds and has left it
  // by 10.1.
  game.waitSeconds(9.9f);
  EXPECT_EQ(octopus().area, AreaList::IceArea1);
  game.waitSeconds(0.2f);
  // The range check relies on the normal areas standing together in the enum, in order.
  EXPECT_GE(octopus().area, AreaList::NormalArea1);
  EXPECT_LE(octopus().area, AreaList::NormalArea15);
}

TEST_F(BigOctopus, IsSavedWoundedAndOnceKilledNeverComesAgain) {
  killLittleOnes(10);
  game.wait(2);
  body().DamageLife(1000);
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  game.enter(AreaList::NormalArea1);
  EXPECT_TRUE(isOut());
  // 3000 - 1000 = 2000, so the 2000 damage dealt further down kills her exactly.
  EXPECT_EQ(body().life, 2000);

  // She may be roaming elsewhere, so she is put in the player's area before the change is
  // processed.
  octopus().area = GameManager::area;
  octopus().AreaChange();
  Arena::disarm();
  ASSERT_TRUE(reaches(State::Attack));
  body().DamageLife(2000);
  // Her death in mid-attack has to free him at once, and no late hit may follow within 180 steps.
  EXPECT_EQ(game.player().playerState, PlayerState::stay);
  EXPECT_EQ(game.nextHit(180), 0);
  EXPECT_FALSE(isOut());
  EXPECT_TRUE(DeviceController::CheckGoalClear(ClearConditionList::KillOctopusBig));
  killLittleOnes(10);
  game.wait(2);
  EXPECT_FALSE(isOut());
}

TEST_F(BigOctopus, LeavesNobodyDiggingAfterASeizure) {
  killLittleOnes(10);
  // He is seized while in the digging state; if that state were restored afterwards, he could not
  // walk away.
  Arena::player().playerState = PlayerState::vein;
  ASSERT_TRUE(reaches(State::Attack));
  ASSERT_TRUE(reaches(State::Back));
  EXPECT_TRUE(game.walkTo(Arena::playerX() - 5));
}

}  // namespace
}  // namespace VYR2
