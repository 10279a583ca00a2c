/*
 * Plays the item menu, its tools page and the drone by tapping, and checks the counts, the vitals
 * and the words that result. Most tests go through openBag, which sets the stock, enters a scene
 * and opens the menu. From then on cells are named by their place, such as Bag0 or Tool1. Cells
 * close up when an item runs out, so the same name can mean the next item a few taps later.
 */
#include "common/sound_players.h"
#include "common/system_script.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/stocked_game.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

void openBag(StockedGame& game, const std::vector<Stock>& stocks) {
  game.stock(stocks);
  game.standIn("main_a1", -4);
  game.tap("menubtn");
}

TEST(ItemTable, TakesOnlyTheCountsFromASave) {
  StockedGame game({.english = false});
  // Of the ore's row only the Istock of 2 is kept: name and weight come from the table, and the
  // chest count of -5 becomes 0. The rows with id 99, with no id and with an id in quotes are
  // dropped.
  SaveData::SetString("KEY_ITEMLIST",
                      R"({"target":[{"name":"Ore","id":7,"weight":0,"Istock":2,"Sstock":-5},)"
                      R"({"id":99,"Istock":3,"Sstock":0},{"Istock":4},{"id":"0","Istock":6}]})");
  for (int visit = 0; visit < 2; ++visit) game.standIn("main_a1", -4);
  ASSERT_EQ(itemlist::item.size(), 24u);
  ASSERT_EQ(Inventory::Invent.size(), 2u);
  EXPECT_EQ(Inventory::Invent[0].name, "鉱石");
  EXPECT_EQ(Inventory::weight, 7) << "with a new game's five space food";
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(2, 0));
  EXPECT_EQ(game.saved(ItemId::BatteryPackL), std::pair(0, 5)) << "rows whose id is no item are dropped";

  // Taking 3 from 2 stops at 0, so the weight falls from 7 to 5 and the ore leaves the list. The
  // drone adds neither weight nor a row to the bag.
  Inventory::itemupdate(ItemId::Ore, Inventory::Change::Remove, 3);
  Inventory::itemupdate(ItemId::Drone, Inventory::Change::Add);
  EXPECT_EQ(Inventory::weight, 5);
  EXPECT_EQ(Inventory::Invent.size(), 1u);
  EXPECT_EQ(game.saved(ItemId::Drone).first, 1);
}

TEST(MainStatus, EachAreaStartsItsMusicAndThePlayTimeAddsUp) {
  const std::pair<const char*, int> cases[] = {
      {"main_d_cave", 9}, {"main_d3", 5}, {"main_a9", 5}, {"main_c6", 6}, {"main_a6", 2}};
  StockedGame game;
  SaveData::SetString("KEY_INITPLAYTIME", "100");
  for (const auto& [scene, track] : cases) {
    game.standIn(scene, -4);
    EXPECT_EQ(MainSoundScript::instance->nowNo, track) << scene;
  }
  game.quit();
  // Reads the data back, so the time must have been written out by then. It starts from 100, and
  // the five short visits add about 2.5.
  SaveData::ReloadSaveData();
  EXPECT_NEAR(SaveData::GetFloat("KEY_INITPLAYTIME"), 102.5f, 0.3f);
}

TEST(ItemMenu, HoldsThePlayerWhileItIsOpen) {
  StockedGame game;
  openBag(game, {{ItemId::Body, 1}});
  EXPECT_EQ(move::movemode, MoveMode::Locked);
  game.tap("Bag0");
  EXPECT_TRUE(game.shows("Dead bodies"));
  EXPECT_FALSE(game.control("suteru"));
  game.tap("menubtn");
  game.wait(10);
  EXPECT_EQ(move::movemode, MoveMode::Free);
  EXPECT_EQ(move::instance->object().x(), -4) << "the taps walked the player";
}

TEST(ItemMenu, PacksAndFoodRestoreOrAreRefused) {
  struct Case {
    ItemId id;
    // A reference, so that one loop can set and read either the battery or the life.
    int& vital;
    int gain;
    const char* refusal;
  };
  const Case cases[] = {{ItemId::BatteryPackL, battery::Battery, 160, "The battery is full"},
                        {ItemId::BatteryPackM, battery::Battery, 80, "The battery is full"},
                        {ItemId::BatteryPackS, battery::Battery, 40, "The battery is full"},
                        {ItemId::SpaceFood, HP::hp, 60, "Life is full"}};
  StockedGame game;
  for (const Case& c : cases) {
    openBag(game, {{c.id, 1}});
    // At 180 the vital is full, so the item is refused and kept for the second try. From 10 even
    // the largest gain only reaches 170, so no result is cut off at the top.
    c.vital = 180;
    game.tapEach({"Bag0", "tukau"});
    EXPECT_TRUE(game.shows(c.refusal));
    c.vital = 10;
    game.tapEach({"okbtn", "Bag0", "tukau"});
    EXPECT_EQ(c.vital, 10 + c.gain);
    EXPECT_EQ(game.saved(c.id).first, 0);
    EXPECT_FALSE(game.control("tukau"));
    game.tap("close");
  }
}

// Beside its cell, in whichever column and on either page: inside the window, to the right of a cell of
// the first column, and clear of the item's details and the life bars beside the cells.
TEST(ItemMenu, APopupLeavesTheDetailsAndLifeBarsClear) {
  StockedGame game;
  openBag(game, StockedGame::twelveKindsWithout(ItemId::Body));
  const Object& details = *Scene::find<Inventory>("mainstatus")->details.filled->parent();
  const Object& vitals = *Scene::find("Vitals");
  const Object& window = *Scene::find("menu");
  const Rect inside = onScreen(window, window.rect());
  const std::pair<const char*, Rect> panes[] = {{"the details", onScreen(details, details.rect())},
                                                {"the life bars", onScreen(vitals, vitals.rect())}};
  // The lambda below holds this by reference, so it can be set again for the tools page.
  float firstColumn = game.control("Bag0")->box.x;
  const auto expectBeside = [&](const std::string& name) {
    const Rect cell = game.control(name)->box;
    game.tap(name);
    int shown = 0;
    for (const char* button : {"tukau", "suteru"}) {
      const std::optional<VisibleControl> popup = game.control(button);
      if (!popup) continue;
      ++shown;
      for (const auto& [pane, box] : panes) {
        const Rect shared = box.within(popup->box);
        EXPECT_FALSE(shared.w > 0 && shared.h > 0) << name << "'s " << button << " over " << pane;
      }
      EXPECT_EQ(inside.within(popup->box).w, popup->box.w) << name << "'s " << button << " leaves the window";
      if (cell.x == firstColumn) {
        EXPECT_GT(popup->box.x, cell.x) << name << "'s " << button << " goes left";
      }
    }
    // The second tap closes the popup, so the next cell starts with nothing chosen.
    game.tap(name);
    return shown;
  };
  for (int cell = 0; cell < mainstatus::MAXInventory; ++cell) {
    const std::string name = "Bag" + std::to_string(cell);
    EXPECT_GT(expectBeside(name), 0) << name;
  }
  game.tap("act1");
  firstColumn = game.control("Tool0")->box.x;
  // A bag cell must offer at least one button, but a tool may offer none, so the count is not
  // checked here.
  for (int cell = 0; cell < std::ssize(Inventory::other); ++cell) expectBeside("Tool" + std::to_string(cell));
}

TEST(ItemMenu, EachDrinkRenewsItsOwnProtection) {
  StockedGame game;
  openBag(game, {{ItemId::BlueDrink, 1}, {ItemId::RedDrink, 1}});
  game.tapEach({"Bag0", "tukau"});
  EXPECT_TRUE(SystemScript::koukaFlag_hot && !SystemScript::koukaFlag_cold);
  SystemScript::koukaTime_cold = 30;
  // The blue drink is used up, so the red one is now Bag0. Its time is renewed, not added to: 30
  // becomes 120, not 150.
  game.tapEach({"Bag0", "tukau"});
  EXPECT_EQ(SystemScript::koukaTime_cold, 120);
  EXPECT_TRUE(SaveData::GetBool("KEY_INITCOLDDRINKFLAG"));
}

TEST(ItemMenu, AtTheBuggyAPackAsksWhatToCharge) {
  StockedGame game;
  game.stock({{ItemId::BatteryPackS, 3}});
  game.standIn("main_b5", 9);
  game.tapEach({"menubtn", "Bag0", "tukau", "useBuggy"});
  EXPECT_FLOAT_EQ(buggy::buggybattery, 0.6f);
  // The second pack fills the buggy up from 0.6 and the third is refused, so 1 of the 3 is left.
  game.tapEach({"Bag0", "tukau", "useBuggy", "Bag0", "tukau", "useBuggy"});
  game.wait(10);
  EXPECT_TRUE(game.shows("Charging of the buggy is full"));
  EXPECT_TRUE(Scene::find("itemList_popup_base3"));
  EXPECT_EQ(game.saved(ItemId::BatteryPackS).first, 1);
}

TEST(ItemMenu, DiscardsOneAtOnceAndAsksAboutMore) {
  StockedGame game;
  openBag(game, {{ItemId::StarLeaf, 1}, {ItemId::Ore, 5}});
  // With a popup open, a tap on another cell only closes it, so Bag0 has to be tapped again.
  game.tapEach({"Bag1", "Bag0"});
  EXPECT_FALSE(game.control("tukau"));
  // The single leaf goes at once and the ore becomes Bag0. There max gives 5, plus cannot go
  // higher and two taps on minus make 3, so 2 of the 5 are left.
  game.tapEach({"suteru", "Bag0", "suteru", "max", "plus", "minus", "minus", "steru"});
  EXPECT_EQ(game.saved(ItemId::StarLeaf).first, 0);
  EXPECT_EQ(game.saved(ItemId::Ore).first, 2);
  EXPECT_TRUE(game.shows("2 / 60"));

  game.tapEach({"Bag0", "suteru", "Bag0"});
  game.wait(10);
  EXPECT_FALSE(game.control("steru") || game.control("suteru")) << "a tap outside only closes it";
}

TEST(ItemMenu, ToolsAreEquippedOrOpenedButNeverDumped) {
  StockedGame game;
  openBag(game, {{ItemId::Stone, 4}});
  game.tapEach({"act1", "Tool1"});
  EXPECT_FALSE(game.control("suteru"));
  game.tap("Equip");
  EXPECT_EQ(weaponbtn::mode, weaponbtn::Weapon::Stone);
  // Tool2 is the pickaxe here, while in the drone tests below, with no stones in stock, the same
  // cell leads to the drone.
  game.tap("Tool2");
  EXPECT_TRUE(game.shows("Pickax") && !game.control("tukau"));
  game.tapEach({"Tool4", "Use"});
  EXPECT_TRUE(game.waitFor([] { return bool(Scene::find("selfwindow")); }, 60));
}

TEST(Drone, SendsOnlyItsCargoAndOnlyWhenSent) {
  StockedGame game;
  openBag(game, {{ItemId::Ore, 5, 1}, {ItemId::Fiber, 2}});
  // The first sendStock has no cargo to send. The ore loaded after it still counts as in the bag,
  // because the window is closed without sending.
  game.tapEach({"act1", "Tool2", "tukau", "sendStock", "Load0", "all", "AddSendBtn", "closebtn"});
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(5, 1));

  // ALLC loads all 5 ore and 2 fiber, then 2 ore are taken out again. So 3 join the 1 in the
  // chest, and the 2 left are the whole weight.
  game.tapEach({"Tool2", "tukau", "ALLC", "Cargo0", "plus", "AddSendBtn", "sendStock"});
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(2, 4));
  EXPECT_EQ(game.saved(ItemId::Fiber), std::pair(0, 2));
  EXPECT_EQ(Inventory::weight, 2);
  EXPECT_FALSE(game.control("sendStock"));
}

TEST(Drone, LoadsNothingFromAnEmptiedBag) {
  StockedGame game;
  openBag(game, {{ItemId::Ore, 5}});
  // After ALLC nothing is left to load, so the taps before sendStock must neither raise a count
  // nor touch another item. The 5 ore arrive once.
  game.tapEach({"act1", "Tool2", "tukau", "Load0", "ALLC", "all", "plus", "AddSendBtn", "sendStock"});
  EXPECT_EQ(game.saved(ItemId::BatteryPackL), std::pair(0, 0));
  EXPECT_EQ(game.saved(ItemId::Ore), std::pair(0, 5));
}

}  // namespace
}  // namespace VYR1
