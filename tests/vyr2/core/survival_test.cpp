/*
 * Checks what time, climate, gas and damage do to life and battery in a running field game. The
 * tests write the global state directly, let game time pass and measure the loss. Vitals are
 * passed by reference, so the helpers read the live value again after waiting.
 */
#include "vyr2/core/life_manager.h"
#include "vyr2/field_game.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

// What the next `seconds` take from a vital, give or take a tick's start.
float lostIn(FieldGame& game, const float& vital, float seconds) {
  const float before = vital;
  game.waitSeconds(seconds);
  return before - vital;
}

float nextLossOf(FieldGame& game, const float& vital) {
  const float before = vital;
  // Gives up after 200 steps. A vital that never moves then gives a loss of 0, which is what the
  // BaseCamp case expects.
  game.waitFor([&] { return vital != before; }, 200);
  return before - vital;
}

TEST(Survival, TheBatteryDrainFollowsClimateAndDrink) {
  using enum AreaList;
  const struct {
    AreaList area;
    bool hotDrink, coldDrink;
    float perTick;
  } cases[] = {{BaseCamp, false, false, 0},   {NormalArea1, false, false, 1},  {IceArea1, false, false, 1},
               {IceArea2, false, false, 2},   {IceArea2, true, false, 1},      {IceArea5, false, true, 3},
               {IceArea5, true, false, 1},    {VolcanoArea1, false, false, 1}, {VolcanoArea2, true, false, 3},
               {VolcanoArea2, false, true, 1}};
  FieldGame game;
  for (const auto& [area, hotDrink, coldDrink, perTick] : cases) {
    game.enter(area);
    G::hotDrinkingFlag = hotDrink;
    G::coldDrinkingFlag = coldDrink;
    EXPECT_EQ(nextLossOf(game, G::battery), perTick) << enumName(area) << hotDrink << coldDrink;
  }
}

TEST(Survival, OnlyPlayTimeRunsBehindAWindow) {
  FieldGame game(AreaList::NormalArea1);
  G::hotDrinkingFlag = true;
  game.tap("MenuButtonTap");
  const float drinkLeft = G::hotDrinkingTime;
  // This is 99:59:55.5, so five seconds behind the menu carry the clock past 360,000 seconds and
  // its hours into three digits.
  G::playTime = 359'995.5;
  EXPECT_EQ(lostIn(game, G::battery, 5), 0);
  EXPECT_EQ(G::hotDrinkingTime, drinkLeft);
  EXPECT_TRUE(game.shows("100:00:00"));

  game.tap("MenuButtonTap");
  game.waitSeconds(drinkLeft - 1);
  EXPECT_TRUE(G::hotDrinkingFlag);
  game.waitSeconds(2);
  EXPECT_FALSE(G::hotDrinkingFlag);
}

TEST(Survival, PoisonLingersForThreeTicksUnlessWashedOff) {
  FieldGame game(AreaList::NormalArea1);
  const auto breatheGas = [&] {
    G::poisonGasList.push_back(game.player().object());
    // Two ticks of 3 fit in these seven seconds. Once the gas is gone, three more ticks take the 9
    // expected below, unless the detoxification flag is set.
    EXPECT_EQ(lostIn(game, G::life, 7), 6);
    G::poisonGasList.clear();
  };
  breatheGas();
  EXPECT_EQ(lostIn(game, G::life, 20), 9);
  breatheGas();
  G::detoxificationFlag = true;
  EXPECT_EQ(lostIn(game, G::life, 20), 0);
}

TEST(Survival, DamageIsIgnoredInAScriptAndRecoveryStopsAtTheMaximum) {
  FieldGame game(AreaList::NormalArea1);
  LifeManager::DamageLife(50);
  G::gameState = GameState::Event;
  LifeManager::DamageLife(50);
  EXPECT_EQ(G::life, 130);
  // The state is still Event here, so recovery works where damage does not: 130 + 60 would be 190
  // and is held at 180.
  LifeManager::RecoverLife(60);
  EXPECT_EQ(G::life, 180);
}

TEST(Survival, HalfABatteryCallsTheSurveyOff) {
  FieldGame game(AreaList::NormalArea1);
  // The event needs its flag unset to come up. From 93, three ticks of 1 reach the 90 at which it
  // starts.
  EventFlag::Set(EventFlagList::FIRST_HALFBATTERY, false);
  G::battery = 93;
  ASSERT_TRUE(game.waitForState(GameState::Event));
  EXPECT_EQ(G::battery, 90);
}

}  // namespace
}  // namespace VYR2
