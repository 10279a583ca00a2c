/*
 * Plays the bag and tool pages through their real buttons and checks the effect on the item counts
 * and the global state. A test gives `ItemGame` its starting items, stands the player on the
 * ground, picks a slot and pushes the buttons of its popup. An item row holds the kind, the count
 * in the bag and the count in the chest. Standing again between rounds brings the game back from
 * an open menu, the device or a game over.
 */
#include "item_game.h"
#include "vyr2/core/game_over_manager.h"
#include "vyr2/items/popup_manager.h"

namespace VYR2 {
namespace {

using enum ItemList;
using G = GameManager;

constexpr float clearGround = 60;

TEST(Vyr2BagPage, EveryConsumableHasItsEffectAndIsSpent) {
  // `value` refers to the live global, so one loop can set it and read it back. From 10, the packs
  // add 160, 80 and 40, and the food, potion and herbs 60, 40 and 10. The drinks set their time to
  // 120 whatever was left, or it would be 130.
  const struct {
    ItemList kind;
    float& value;
    float after;
  } cases[] = {{BatteryPackL, G::battery, 170},
               {BatteryPackM, G::battery, 90},
               {BatteryPackS, G::battery, 50},
               {SpaceFood, G::life, 70},
               {Potion, G::life, 50},
               {MedicalHerbs, G::life, 20},
               {BlueDrink, G::coldDrinkingTime, 120},
               {RedDrink, G::hotDrinkingTime, 120}};
  std::vector<ItemData> oneOfEach;
  for (const auto& each : cases) oneOfEach.push_back({each.kind, 1});
  ItemGame game(oneOfEach);
  game.standAt(clearGround);
  for (const auto& [kind, value, after] : cases) {
    SCOPED_TRACE(enumName(kind));

    game.pickInBag(kind);
    // Lowered before use, since a full battery or life would refuse the item.
    value = 10;
    game.push("つかう");
    EXPECT_EQ(value, after);
    EXPECT_EQ(inBag(kind), 0);
  }
  EXPECT_TRUE(G::coldDrinkingFlag && G::hotDrinkingFlag);
}

TEST(Vyr2BagPage, KeepsWhatWouldBeWasted) {
  ItemGame game({{BatteryPackS, 1}, {SpaceFood, 1}});
  game.standAt(clearGround);
  for (auto [kind, message] :
       {std::pair{BatteryPackS, "バッテリーは満タンです。"}, {SpaceFood, "ライフは満タンです。"}}) {
    game.pickInBag(kind);
    // The battery drains in play, so it is filled again just before the push. Life is still full
    // from the start.
    G::battery = G::fullBattery();
    game.push("つかう");
    game.waitSeconds(0.2f);
    EXPECT_TRUE(game.shows(message));
    EXPECT_EQ(inBag(kind), 1);
    game.push("YesButtonPush");
  }
}

TEST(Vyr2BagPage, TheSprayClosesTheMenuAndShowsForTwoSeconds) {
  ItemGame game({{InsectSpray, 1}});
  game.standAt(clearGround);
  game.pickInBag(InsectSpray);
  game.push("つかう");
  EXPECT_EQ(G::gameState, GameState::Main);
  EXPECT_EQ(inBag(InsectSpray), 0);
  EXPECT_TRUE(game.player().sprayEffect->active());
  // Just over the two seconds for which the spray shows.
  game.waitSeconds(2.1f);
  EXPECT_FALSE(game.player().sprayEffect->active());
}

TEST(Vyr2BagPage, ThePopupFollowsTheSlotsAndClosesOnAnyOtherRelease) {
  ItemGame game({{BatteryPackL, 1}, {Mine, 1}});
  game.standAt(clearGround);
  game.pickInBag(BatteryPackL);
  EXPECT_TRUE(game.control("つかう"));
  // A mine can be thrown away but not used, so moving to its slot has to take the use button off
  // the popup.
  game.push("Bag1");
  EXPECT_FALSE(game.control("つかう"));
  EXPECT_TRUE(game.control("すてる"));
  game.tap(Vec2{850, 400});
  EXPECT_FALSE(game.control("すてる"));
}

TEST(Vyr2BagPage, DumpsTheChosenCountAndAsksAgainFromOne) {
  ItemGame game({{Mine, 5}});
  game.standAt(clearGround);
  game.pickInBag(Mine);
  // MAX gives 5 and Plus can't go beyond it. Two Minus pushes leave 3 to throw, so 2 of the 5
  // stay.
  game.push({"すてる", "MAXButton", "PlusButton", "MinusButton", "MinusButton", "ThrowButton"});
  EXPECT_EQ(inBag(Mine), 2);
  // The count starts from 1 again and not from the last 3, so one more mine goes.
  game.push({"Bag0", "すてる", "ThrowButton"});
  EXPECT_EQ(inBag(Mine), 1);
  // The last mine is dumped without the count window, so no ThrowButton is pushed.
  game.push({"Bag0", "すてる"});
  EXPECT_EQ(G::bagWeight, 0);
}

TEST(Vyr2BagPage, APackCanGoToTheBuggyAtHalfItsWorth) {
  ItemGame game({{BatteryPackS, 2}});
  game.standAt(clearGround, true);
  game.pickInBag(BatteryPackS);
  // At 60 the pack is turned down and both stay in the bag. At 30 it adds 20, half of the 40 it
  // gives the player.
  G::buggyBattery = 60;
  game.push({"つかう", "ToBuggy", "YesButtonPush"});
  EXPECT_EQ(inBag(BatteryPackS), 2);
  G::buggyBattery = 30;
  game.push("ToBuggy");
  EXPECT_EQ(G::buggyBattery, 50);
  EXPECT_EQ(inBag(BatteryPackS), 1);
}

TEST(Vyr2ToolPage, EquipsWeaponsAndOpensTheDeviceAndTheRecords) {
  ItemGame game({{RecordCopy, 1}, {MonsterRecord, 1}});
  for (ItemList tool : {Device, RecordCopy, MonsterRecord}) {
    // The tool before has closed the menu and started the device, so each round begins from the
    // field again.
    game.standAt(clearGround);
    game.pickTool(tool);
    game.push("つかう");
    EXPECT_EQ(G::gameState, GameState::DeviceStartUp);
    EXPECT_FALSE(game.control("ToolTab"));
  }
  game.standAt(clearGround);
  game.pickTool(Gun);
  game.push("装備");
  EXPECT_EQ(G::weaponMode, WeaponList::Gun);
}

// The bubble of a slot's buttons stays off the description beside the slots, from the last column too.
TEST(Vyr2ToolPage, SlotButtonsLeaveTheDescriptionClear) {
  ItemGame game;
  for (ItemList tool : {Gun, Knife, Drone}) {
    SCOPED_TRACE(enumName(tool));
    game.standAt(clearGround);
    game.pickTool(tool);
    game.wait(10);
    const Ref<PopupManager> popup = Scene::find<PopupManager>();
    const Object& pane = *popup->toolDetails.filled->parent();
    const Object& bubble = *popup->popupBackground;
    // A hidden bubble would overlap nothing and let the check below pass without testing it.
    ASSERT_TRUE(bubble.active());
    EXPECT_FALSE(onScreen(bubble, bubble.rect()).overlaps(onScreen(pane, pane.rect())));
  }
}

TEST(Vyr2Drone, MovesNothingUntilItIsSent) {
  ItemGame game({{Mine, 5, 1}, {Yarn, 2}});
  game.standAt(clearGround);
  game.pickTool(Drone);
  // Closing the window drops the load, so the bag still has its five mines.
  game.push({"つかう", "AllAddButtonPush", "CloseButton"});
  EXPECT_EQ(inBag(Mine), 5);

  game.pickTool(Drone);
  // Everything is loaded, then two mines are taken off again: the first is the default count and
  // Plus adds one. Three join the one in the chest, which makes 4, and the two left in the bag
  // weigh 2 each.
  game.push({"つかう", "AllAddButtonPush", "DroneLoad0", "PlusButtonPush", "AddButtonPush", "SendButton"});
  EXPECT_EQ(ItemManager::GetBagItemDatas(), (std::vector<ItemData>{{Mine, 2, 4}}));
  EXPECT_EQ(inChest(Yarn), 2);
  EXPECT_EQ(G::bagWeight, 4);
}

TEST(Vyr2BagWindows, NoneOutlivesAGameOver) {
  ItemGame game({{Mine, 5}});
  for (const std::string window : {"DroneWindow", "ThrowWindow"}) {
    game.standAt(clearGround);
    window == "DroneWindow" ? game.pickTool(Drone) : game.pickInBag(Mine);
    game.push(window == "DroneWindow" ? "つかう" : "すてる");
    ASSERT_TRUE(Scene::find(window));
    game.player().gameOverManager->GameOver();
    game.wait(1);
    EXPECT_FALSE(Scene::find(window));
  }
}

}  // namespace
}  // namespace VYR2
