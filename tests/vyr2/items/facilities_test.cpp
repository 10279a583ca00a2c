/*
 * Plays the ship's facilities (chest, processing, upgrades and repair) through their buttons and
 * checks what ends up in the bag, the chest and the save. A test lists the rows it owns as kind,
 * number in the bag and number in the chest, goes to a facility with board(), then pushes controls
 * by name. Cells such as Chest0 are counted among what lies there at that moment, so the order of
 * the pushes matters. Many amounts sit right on a limit or a price, so a changed weight, cost or
 * bag limit needs new numbers here.
 */
#include "common/save_data.h"
#include "item_game.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/recipe_data_base.h"
#include "vyr2/items/repair_controller.h"
#include "vyr2/items/upgrade.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

using enum ItemList;
using G = GameManager;
using Goal = ClearConditionList;

TEST(Vyr2Chest, MovesBothWaysWithinTheBagsLimits) {
  ItemGame game({{SpaceFood, 0, 1}, {Yarn, 99}, {LavaStone, 0, 9}, {SmallBaseCamp, 0, 1}});
  game.board(SpaceShipMode::Storage);
  // Put down first, so that the check below proves that taking the food out of the chest raises
  // it.
  EventFlag::Set(EventFlagList::FIRST_TAKE_FOOD, false);
  game.push({"Chest0", "AddButtonPush"});
  EXPECT_TRUE(EventManager::CheckFlag(EventFlagList::FIRST_TAKE_FOOD));

  // The lava stones have moved up into the selected cell.
  game.push({"AllButtonPush", "AddButtonPush"});
  // The bag takes 120. The 99 yarn weigh one each, and with the food beside them just five of the
  // nine stones still fit, so asking for all moves a part rather than nothing.
  EXPECT_EQ(inBag(LavaStone), 5);
  game.push("AddButtonPush");
  EXPECT_TRUE(game.shows("BAGの容量が足りません"));
  // Chest0 still holds the four stones left behind, so the camp is in Chest1.
  game.push({"AlertCloseButtonPush", "Chest1", "AddButtonPush"});
  EXPECT_TRUE(game.shows("簡易拠点はBAGに追加できません"));

  // Bag0 is the yarn, for what came from the chest was added behind it. One plus raises the amount
  // from 1 to 2.
  game.push({"AlertCloseButtonPush", "Bag0", "PlusButtonPush", "AddButtonPush"});
  EXPECT_EQ(inChest(Yarn), 2);
  game.push("MoveAllBagItemButtonPush");
  EXPECT_EQ(G::bagWeight, 0);
  // The four that stayed and the five that come back. The knife is a tool, so moving the whole bag
  // leaves it with him.
  EXPECT_EQ(inChest(LavaStone), 9);
  EXPECT_EQ(inBag(Knife), 1);
}

// Twelve kinds fill the bag's slots, and the tools that ItemGame adds take none of them. The
// twelve rows have nothing in the chest, so the mine is Chest0.
TEST(Vyr2Chest, RefusesAThirteenthKind) {
  std::vector<ItemData> rows = ItemGame::fullSlots();
  rows.push_back({Mine, 0, 1});
  ItemGame game(rows);
  game.board(SpaceShipMode::Storage);
  game.push({"Chest0", "AddButtonPush"});
  EXPECT_TRUE(game.shows("BAGのアイテム枠がいっぱいです"));
  EXPECT_EQ(inChest(Mine), 1);
}

// The yarn alone is 30 over the limit of 120, so the room left is below zero. That must count as
// room for nothing, and not become a negative amount that would add to the chest what the bag
// never held.
TEST(Vyr2Facilities, AnOverweightBagTakesNothingAndMakesNothingOutOfThinAir) {
  ItemGame game({{Yarn, 150}, {Hoshikusa, 0, 3}});
  game.board(SpaceShipMode::Storage);
  game.push({"Chest0", "AllButtonPush", "AddButtonPush"});
  EXPECT_EQ(inChest(Hoshikusa), 3);

  game.board(SpaceShipMode::Processing);
  // Recipe3 turns the three plants into one food. Being overweight does not stop the making, since
  // the product can still go to the chest.
  game.push({"Recipe3", "CreateButton"});
  EXPECT_TRUE(game.shows("BAGの容量が足りません"));
  game.push("AddChestButton");
  EXPECT_EQ(inChest(SpaceFood), 1);
  EXPECT_EQ(inBag(SpaceFood), 0);
}

// The rows are just enough for one of each recipe, made in the order of the list. A changed recipe
// shows up as a product that cannot be made or as a material left over.
TEST(Vyr2Processing, MakesAllElevenProductsFromRawMaterialsAndClearsTheirGoals) {
  ItemGame game({{EnergyStoneL, 2, 3},
                 {EnergyStoneM, 0, 3},
                 {EnergyStoneS, 3},
                 {Hoshikusa, 1, 4},
                 {Mine, 0, 3},
                 {RedStone, 1},
                 {BlueStone, 1},
                 {YellowLiquid, 2},
                 {MedicalHerbs, 2},
                 {SilverLiquidJerry, 3}});
  game.board(SpaceShipMode::Processing);
  for (size_t i = 0; i < allRecipes().size(); ++i) {
    // Asked before each making, so the last time with ten of the eleven made: the goal must wait
    // for the eleventh.
    EXPECT_FALSE(cleared(Goal::AllItemProceccing));
    game.push({"Recipe" + std::to_string(i), "CreateButton"});
    EXPECT_FALSE(game.control("Recipe0")) << "the result is modal";
    game.push("AddChestButton");
  }
  // Compared as a whole list, so a raw material left in the chest fails here, just as one left in
  // the bag fails the weight below.
  EXPECT_EQ(ItemManager::GetChestItemDatas(true), (std::vector<ItemData>{{BatteryPackS, 0, 1},
                                                                         {BatteryPackM, 0, 1},
                                                                         {BatteryPackL, 0, 1},
                                                                         {SpaceFood, 0, 1},
                                                                         {SmallBaseCamp, 0, 1}}));
  EXPECT_EQ(G::bagWeight, 0);
  for (Goal goal : {Goal::CreatePotion, Goal::CreateBlueDrink, Goal::CreateRedDrink, Goal::CreateInsectSpray,
                    Goal::AllItemProceccing}) {
    EXPECT_TRUE(cleared(goal)) << enumName(goal);
  }
}

TEST(Vyr2Processing, MakesNoMoreThanItCanPayForAndOffersWhatFits) {
  ItemGame game({{Yarn, 116}, {EnergyStoneM, 0, 10}});
  game.board(SpaceShipMode::Processing);
  // A BatteryPackM takes three stones, so ten stones pay for three. The plus after the maximum
  // asks for a fourth, which needs 12, and creating is then refused.
  game.push({"Recipe1", "MaxButton", "PlusButton", "CreateButton"});
  EXPECT_TRUE(game.shows("10/12"));
  EXPECT_EQ(inChest(BatteryPackM), 0);
  game.push({"MinusButton", "CreateButton"});
  // Back at three. The yarn leaves 4 of the 120 free and a pack weighs 2, so two go into the bag
  // and the third must land in the chest instead of being lost.
  EXPECT_TRUE(game.shows("2個BAGに追加できます"));
  game.push("AddBagButton");
  EXPECT_EQ(inBag(BatteryPackM), 2);
  EXPECT_EQ(inChest(BatteryPackM), 1);
}

TEST(Vyr2Processing, AProductTakenWhollyKeepsAPlaceInTheChestsOrder) {
  ItemGame game({{EnergyStoneM, 0, 4}});
  game.board(SpaceShipMode::Processing);
  game.push({"Recipe1", "CreateButton", "AddBagButton"});
  // One of the four stones is left. The pack went straight into the bag, yet the saved order lists
  // it behind the stone with none of it in the chest.
  EXPECT_EQ(SaveData::GetList<ItemList>(SaveKey::stockItemList), (std::vector{EnergyStoneM, BatteryPackM}));
}

// The rows hold the price of the 17 steps together and nothing more, so a dearer step could not be
// paid and a cheaper one would leave something over.
TEST(Vyr2Upgrades, AllOfThemCostExactlyTheirTablesAndOutlastTheWayBack) {
  ItemGame game({{Yarn, 10, 65}, {Mine, 0, 144}, {Stone, 32}, {Shell, 0, 30}});
  game.board(SpaceShipMode::Upgrade);
  for (auto [tab, steps] : {std::pair{"Life", 6}, {"Battery", 6}, {"Knife", 4}, {"Buggy", 1}}) {
    game.push(std::string(tab) + "ButtonPush");
    for (int i = 0; i < steps; ++i) game.push({"UpgradeButtonPush", "ClosePopup"});
    // The last popup must have sunk away first. While it covers the button, the check below would
    // pass even if a further step were on offer.
    game.waitSeconds(0.3f);
    EXPECT_FALSE(game.control("UpgradeButtonPush")) << tab;
  }
  // Yarn and stone are the two kinds that start with some in the bag, so they are added to what
  // the chest holds.
  EXPECT_EQ(ItemManager::GetAllStockCount() + inBag(Yarn) + inBag(Stone), 0);
  for (int goal : {1, 2, 3, 4, 5, 6, 7, 8, 29}) EXPECT_TRUE(cleared(static_cast<Goal>(goal))) << goal;

  game.push("BackButtonPush");
  game.until("Main_VYR2");
  game.wait(2);
  // Read after the scene has changed. Knife and buggy start at level 1, so four steps and one step
  // make 5 and 2.
  EXPECT_EQ(std::tuple(G::life, G::battery, G::knifeLevel, G::buggyLevel), std::tuple(360, 360, 5, 2));
}

// A result popup sinks away over a moment, and a tap meanwhile must not move or spend anything again.
TEST(Vyr2Facilities, TapsWhileAResultClosesNeitherLoseNorDoubleAnything) {
  ItemGame game({{EnergyStoneM, 0, 6}, {Yarn, 10, 65}, {Mine, 0, 144}});
  game.board(SpaceShipMode::Processing);
  // One plus makes it two packs, which use up the six stones at three each.
  game.push({"Recipe1", "PlusButton", "CreateButton", "AddBagButton"});
  ASSERT_TRUE(game.control("AddChestButton")) << "the popup closes at once";
  game.tap("AddBagButton");
  game.tap("AddChestButton");
  EXPECT_FALSE(game.control("CreateButton")) << "what lies below can be tapped";
  game.waitSeconds(0.3f);
  EXPECT_FALSE(game.control("AddChestButton"));
  // Two in the bag and none in the chest: the late taps neither added the packs again nor sent
  // them on to the chest.
  EXPECT_EQ(std::pair(inBag(BatteryPackM), inChest(BatteryPackM)), std::pair(2, 0));
  EXPECT_EQ(inChest(EnergyStoneM), 0);

  game.board(SpaceShipMode::Upgrade);
  game.push({"LifeButtonPush", "UpgradeButtonPush", "ClosePopup"});
  // Counted after the first step is paid, while enough is left for another, so a second payment
  // would show.
  const int owned = ItemManager::GetAllStockCount() + inBag(Yarn);
  ASSERT_TRUE(game.control("ClosePopup"));
  game.tap("ClosePopup");
  EXPECT_FALSE(game.control("UpgradeButtonPush"));
  game.waitSeconds(0.3f);
  EXPECT_EQ(Upgrade::of(UpgradeController::Mode::Life).level(), 2);
  EXPECT_EQ(ItemManager::GetAllStockCount() + inBag(Yarn), owned);
  EXPECT_TRUE(game.control("UpgradeButtonPush"));
}

// A step is paid whole or not at all. One of the two materials falls short here, so the level
// stays at 1 and the nine mines must not be spent on the way to the refusal.
TEST(Vyr2Upgrades, TheKnifeNeedsBothItsMaterials) {
  ItemGame game({{Mine, 9}, {Stone, 4}});
  game.board(SpaceShipMode::Upgrade);
  game.push({"KnifeButtonPush", "UpgradeButtonPush"});
  EXPECT_EQ(G::knifeLevel, 1);
  EXPECT_EQ(inBag(Mine), 9);
}

// Goes through the whole repair in two visits, because reaching 30 percent sends the player back
// to the field in between.
TEST(Vyr2Repair, WakesAnikAtThirtyPercentAndEndsWithTheShipWhole) {
  ItemGame game(
      {{Yarn, 20}, {Mine, 9, 21}, {LavaStone, 0, 30}, {Shell, 0, 16}, {BlueStone, 0, 25}, {RedStone, 0, 25}});
  game.board(SpaceShipMode::Repair);
  // The repair needs 12 yarn, so the maximum takes 12 of the 20 and not the whole stock.
  game.push({"SelectLavaStone", "SelectYarn", "MaxButton", "SetButton"});
  EXPECT_EQ(inBag(Yarn), 8) << "no more than is needed, and from the row chosen last";
  // The maximum is 30 mines, 9 from the bag and 21 from the chest. One minus makes it 29, which
  // stops the repair at 29 percent; the single mine set afterwards brings the 30.
  game.push({"SelectMine", "MaxButton", "MinusButton", "SetButton"});
  EXPECT_EQ(RepairController::GetRepairPercent(), 29);
  EXPECT_FALSE(EventManager::CheckFlag(EventFlagList::REVIVAL_ANIK));
  game.push({"SelectMine", "SetButton", "AlertClose"});
  EXPECT_TRUE(EventManager::CheckFlag(EventFlagList::REVIVAL_ANIK));
  game.until("Main_VYR2");

  EventFlag::Set(EventFlagList::PLAY_ANIK_REVIVALEVENT, true);
  game.board(SpaceShipMode::Repair);
  for (const std::string row : {"LavaStone", "Shell", "BlueStone", "RedStone"})
    game.push({"Select" + row, "MaxButton", "SetButton"});
  EXPECT_TRUE(cleared(Goal::GetSpaceShipItem1) && cleared(Goal::GetSpaceShipItem2));
  // With the last material set there is no way back by hand: the game leaves the ship by itself,
  // and is given longer for it.
  EXPECT_FALSE(game.control("BackButtonPush"));
  game.until("Main_VYR2", 6 * 60);
  EXPECT_TRUE(SaveData::GetBool(SaveKey::repairSpaceShipFlag));
}

TEST(Vyr2Repair, WakesNobodyIfAnikIsDead) {
  ItemGame game({{Yarn, 12}, {Mine, 30}});
  game.board(SpaceShipMode::Repair);
  EventFlag::Set(EventFlagList::DEAD_ANIK, true);
  // The same 12 yarn and 30 mines that wake him in the test above, so the flag of his death is
  // what makes the difference.
  game.push({"SelectYarn", "MaxButton", "SetButton", "SelectMine", "MaxButton", "SetButton"});
  EXPECT_TRUE(game.shows("修復率 : 30%"));
  EXPECT_FALSE(EventManager::CheckFlag(EventFlagList::REVIVAL_ANIK));
}

}  // namespace
}  // namespace VYR2
