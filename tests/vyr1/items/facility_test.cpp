/*
 * Plays the base's facility screens by tapping named controls, then checks the stock, the goals
 * and the words on show. A test that needs goods sets them with stock(), whose rows give item, bag
 * count and chest count, and only then enters a Mode. Afterwards saved() gives the bag and chest
 * counts, so pair(3, 1) is three in the bag and one in the chest. Popups close over time, so a
 * test must wait before it uses what lies below.
 */
#include "platform/ui/button.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/processing.h"
#include "vyr1/items/stocked_game.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

using Mode = characterset::Mode;

std::vector<int> clearedGoals() { return SaveData::GetList<int>("KEY_GOALCLEAREDLIST"); }

TEST(Facility, TabsSwitchPanelsAndBackLeadsOutside) {
  StockedGame game;
  game.enterFacility(Mode::Warehouse);
  game.tapEach({"kakouTab", "KAKOU", "kyoukaTab", "KYOKA", "Close"});
  game.until(baseScene, 30);
  EXPECT_TRUE(game.waitFor(playerInControl, 60));
}

TEST(Facility, EachTutorialShowsAtTheFirstVisitOnly) {
  StockedGame game;
  // Without this key the tutorials count as unseen. The first visit to Upgrade or Processing then
  // offers no tab to tap, and the second does.
  SaveData::Remove("KEY_TUTORIALVISIBLE");
  game.enterFacility(Mode::Warehouse);
  EXPECT_TRUE(game.control("Close"));
  for (const Mode mode : {Mode::Upgrade, Mode::Processing}) {
    game.enterFacility(mode);
    EXPECT_FALSE(game.control("kakouTab"));
    game.enterFacility(mode);
    EXPECT_TRUE(game.control("kakouTab"));
  }
}

TEST(Warehouse, MovesNoMoreThanTheBagCanCarry) {
  StockedGame game;
  // Beside 50 ore only three of the four packs fit, so three move and the fourth stays in the
  // chest.
  game.stock({{ItemId::BatteryPackL, 0, 4}, {ItemId::Ore, 50}});
  game.enterFacility(Mode::Warehouse);
  game.tapEach({"Chest0", "all", "SOUKO", "SOUKO", "plus"});
  EXPECT_EQ(game.saved(ItemId::BatteryPackL), std::pair(3, 1));
  EXPECT_TRUE(game.shows("You can't add more items to move."));

  // Once a stack is gone, the next in its cell is chosen.
  game.tapEach({"AlertCloseBtn", "Load0", "all", "SOUKO", "SOUKO"});
  // The first SOUKO returns all 3 packs, which makes 0 and 4. The second falls on the ore now in
  // that cell and moves one piece, so 50 becomes 49 and 1.
  EXPECT_EQ(game.saved(ItemId::BatteryPackL), std::pair(0, 4));
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(49, 1));
}

TEST(Warehouse, RefusesAThirteenthKindAndKeepsStonesInTheBag) {
  StockedGame game;
  std::vector<Stock> stocks = StockedGame::twelveKindsWithout(ItemId::BatteryPackL);
  stocks.insert(stocks.end(), {{ItemId::BatteryPackL, 0, 1}, {ItemId::Ore, 1, 1}, {ItemId::Stone, 9}});
  game.stock(stocks);
  game.enterFacility(Mode::Warehouse);
  game.tapEach({"Chest0", "SOUKO"});
  EXPECT_TRUE(game.shows("Item type of bag is full"));
  game.tapEach({"AlertCloseBtn", "Chest1", "SOUKO"});
  // Ore is already one of the twelve kinds and needs no new place: 1 and 1 become 2 and 0, where
  // the battery pack was refused.
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(2, 0));
  game.tap("ALLC");
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(0, 2));
  EXPECT_EQ(game.saved(ItemId::Stone), std::pair(9, 0));
  // Stones are not counted as a kind, so this is 0 although 9 of them are still in the bag.
  EXPECT_EQ(itemlist::bagKinds(), 0);
}

TEST(Processing, TakesFromTheBagFirstAndSavesWithTheAnswer) {
  StockedGame game;
  game.stock({{ItemId::StarLeaf, 3, 8}, {ItemId::Ore, 57}});
  game.enterFacility(Mode::Processing);
  game.tapEach({"Recipe3", "max", "plus", "KAKOU"});
  // Each fiber takes 2 leaves. The 11 leaves allow 5, and plus asks for a sixth, which would need
  // 12.
  EXPECT_TRUE(game.shows("11 / 12") && game.shows("Material shortage"));
  game.tapEach({"minus", "KAKOU"});
  EXPECT_FALSE(game.control("soukoTab") || game.control("Close")) << "the products would be lost";
  game.waitSeconds(0.6f);
  EXPECT_EQ(game.saved(ItemId::StarLeaf), std::pair(3, 8));
  EXPECT_TRUE(game.shows("You can add3items in the BAG"));
  game.tap("addBag");
  // Five fibers use 10 leaves: the bag's 3 go first, then 7 of the chest's 8. That leaves the bag
  // at 57, so 3 fibers fit under 60 and the other 2 go to the chest.
  EXPECT_EQ(game.saved(ItemId::StarLeaf), std::pair(0, 1));
  EXPECT_EQ(game.saved(ItemId::Fiber), std::pair(3, 2));
  EXPECT_TRUE(game.shows("Have 5")) << "the products are counted as held";
}

TEST(Processing, ShowsTheMaterialsDialAndPlateOnlyOnceARecipeIsChosen) {
  StockedGame game;
  game.enterFacility(Mode::Processing);
  const kakou& panel = *Scene::find<kakou>();
  EXPECT_FALSE(panel.gazou2->running() || panel.t5->running());
  game.tap("Recipe3");
  EXPECT_TRUE(panel.gazou2->running() && panel.t5->running());
  EXPECT_TRUE(game.shows("Star leaf"));
}

TEST(Processing, AFullBagLeavesOnlyTheChest) {
  const std::pair<std::vector<Stock>, std::string> cases[] = {
      {{{ItemId::Ore, 60}}, "BAG is over capacity"},
      {StockedGame::twelveKindsWithout(ItemId::RedDrink), "BAG don't have a space"}};
  StockedGame game;
  for (auto [stocks, reason] : cases) {
    // In the second case the bag must stay at twelve kinds. One drink takes at most 2 jellies, as
    // the first case makes it from 2, so a bag of 3 keeps at least one and frees no place.
    stocks.push_back({ItemId::RedJelly, reason == cases[1].second ? 3 : 0, 2});
    game.stock(stocks);
    game.enterFacility(Mode::Processing);
    game.tapEach({"Recipe5", "KAKOU"});
    game.waitSeconds(0.6f);
    EXPECT_TRUE(game.shows(reason)) << reason;
    EXPECT_FALSE(Scene::find<kakou>()->addBagButton->interactable);
    game.tap("addChest");
    EXPECT_EQ(game.saved(ItemId::RedDrink), std::pair(0, 1));
  }
}

TEST(Processing, TheSixthProductClearsTheGoal) {
  StockedGame game;
  std::vector<Stock> stocks;
  for (const Recipe& recipe : Recipe::all()) stocks.push_back({recipe.sozaiID, 0, 2});
  game.stock(stocks);
  game.enterFacility(Mode::Processing);
  for (const char* recipe : {"Recipe0", "Recipe1", "Recipe2", "Recipe3", "Recipe4", "Recipe5"}) {
    // This also runs just before the sixth product, so the goal cannot have come with the fifth.
    EXPECT_TRUE(clearedGoals().empty());
    game.tapEach({recipe, "KAKOU", "addBag"});
  }
  EXPECT_EQ(SaveData::GetList<int>("CREATEITEMNUM"), (std::vector{0, 1, 2, 9, 13, 14}));
  EXPECT_EQ(clearedGoals(), std::vector{15});
}

// A result popup sinks away over a moment, and a tap meanwhile must not deliver or spend anything again.
TEST(Facility, TapsWhileAResultClosesNeitherLoseNorDoubleAnything) {
  StockedGame game;
  game.stock({{ItemId::StarLeaf, 0, 4}, {ItemId::Ore, 9, 136}});
  game.enterFacility(Mode::Processing);
  game.tapEach({"Recipe3", "plus", "KAKOU", "addBag"});
  ASSERT_TRUE(game.control("addChest")) << "the popup closes at once";
  // These taps land while the popup is sinking. A second delivery would leave 4 fibers in the bag,
  // or 2 in the chest as well.
  game.tap("addBag");
  game.tap("addChest");
  EXPECT_FALSE(game.control("KAKOU")) << "what lies below can be tapped";
  game.waitSeconds(0.3f);
  EXPECT_FALSE(game.control("addChest"));
  EXPECT_EQ(game.saved(ItemId::Fiber), std::pair(2, 0));

  game.enterFacility(Mode::Upgrade);
  game.tapEach({"KYOKA", "closePopup"});
  ASSERT_TRUE(game.control("closePopup"));
  game.tap("closePopup");
  EXPECT_FALSE(game.control("KYOKA"));
  game.waitSeconds(0.3f);
  // One upgrade costs 10 ore, the bag's 9 and 1 of the chest's 136. Had a tap reached the button
  // below, more would be gone.
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(0, 135));
  EXPECT_EQ(mainstatus::MAXbattery, 7);
  EXPECT_TRUE(game.control("KYOKA"));
}

TEST(Upgrades, AShortageChangesNothing) {
  StockedGame game;
  // The 9 ore are one short of the first upgrade's 10.
  game.stock({{ItemId::Ore, 4, 5}, {ItemId::Stone, 4}});
  game.enterFacility(Mode::Upgrade);
  game.tap("KYOKA");
  EXPECT_TRUE(game.shows("Material shortage"));
  game.tapEach({"pushWepon", "weponKyoka"});
  game.waitSeconds(1);
  EXPECT_FALSE(game.control("closePopup"));
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(4, 5));
}

TEST(Upgrades, EverythingCanBeBought) {
  StockedGame game;
  // Pays for all 16 upgrades, six on the opening page, six after pushL and four of the weapon,
  // with one ore to spare: 145 less 144.
  game.stock({{ItemId::Ore, 9, 136}, {ItemId::Fiber, 0, 96}, {ItemId::Stone, 32}});
  game.enterFacility(Mode::Upgrade);
  game.tap("KYOKA");
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(0, 135));
  game.waitSeconds(1);
  EXPECT_FALSE(game.shows("battery[1]")) << "the banner waits for the popup";
  game.tap("closePopup");
  EXPECT_TRUE(game.waitFor([&] { return game.shows("battery[1]"); }, 30));
  for (int step = 1; step < 6; ++step) game.tapEach({"KYOKA", "closePopup"});
  for (int step = 0; step < 6; ++step) game.tapEach({"pushL", "KYOKA", "closePopup"});
  EXPECT_FALSE(game.control("KYOKA"));
  for (int step = 0; step < 4; ++step) game.tapEach({"pushWepon", "weponKyoka", "closePopup"});
  EXPECT_TRUE(game.shows("Lv MAX") && !game.control("weponKyoka"));

  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(0, 1));
  EXPECT_EQ(itemlist::of(ItemId::Fiber).have() + itemlist::of(ItemId::Stone).have(), 0);
  EXPECT_EQ(clearedGoals(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
  game.standIn("main_a1", -4);
  EXPECT_EQ(std::tuple(HP::maxHP, battery::maxbattery, mainstatus::MAXKnife), std::tuple(360, 360, 5));
}

TEST(Processing, TheGoalBannerCannotBeTappedWhileProductsWait) {
  StockedGame game;
  game.stock({{ItemId::StarLeaf, 2}});
  game.enterFacility(Mode::Processing);
  reportGoal(1);
  game.wait(30);
  // The banner has to be seen first, or the last check would pass with no banner at all.
  ASSERT_TRUE(game.control("visibleGoalList"));
  game.tapEach({"Recipe3", "KAKOU"});
  EXPECT_FALSE(game.control("visibleGoalList"));
}

}  // namespace
}  // namespace VYR1
