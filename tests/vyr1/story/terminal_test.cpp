/*
 * Checks the terminal's two windows, the banner that announces a cleared goal, the payment of
 * rewards, and the lists of goals, records and tutorials. Tests start in main_a1 through the
 * fixture's StoryGame and mostly press controls by name, calling tanmatu directly to open a
 * window. reportGoal raises the banner, the banner leads to the goal list, and a row's button
 * leads to the reward window, which pays into the bag or the chest. Items and settings are static,
 * so a test sets those it depends on before it compares.
 */
#include "vyr1/story/terminal.h"

#include <gmock/gmock.h>

#include "common/system_script.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "story_game.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/upgrades.h"
#include "vyr1/story/goal_banner.h"
#include "vyr1/story/own_terminal.h"
#include "vyr1/story/record_log.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

using Numbers = std::vector<int>;

class Terminal : public testing::Test {
 protected:
  Terminal() { game.standIn("main_a1", 5); }

  static tanmatu& terminal() { return *tanmatu::instance; }
  // Opens the player's own window, then the tab whose control has this name, and gives its
  // contents one step to appear before the caller looks for them.
  void open(const std::string& tab) {
    terminal().self();
    game.tapWhenShown(tab);
    game.wait(1);
  }
  // Clears both stocks of every material, so the given items are the only materials held. Sstock
  // is cleared as well, so that what a reward adds to the chest can be compared as a plain number.
  // Records that are not materials keep their stocks.
  static void holdOnly(std::vector<Reward> stock) {
    for (itemdata& record : itemlist::item) {
      if (record.isMaterial()) record.Istock = record.Sstock = 0;
    }
    for (const auto [item, count] : stock) itemlist::of(item).Istock = count;
  }

  StoryGame game;
};

// Each opening acts only at a window's two ends, so one that started part open would ignore the first tap.
TEST_F(Terminal, BothWindowsStartWithNoHeightAndOpenAtTheFirstCall) {
  game.loadScene("main_a1");
  EXPECT_EQ(std::pair(terminal().obj->size.y, terminal().selfobj->size.y), std::pair(0.f, 0.f));
  terminal().self();
  terminal().text(tanmatu::Record::Dennis);
  EXPECT_TRUE(terminal().selfflag && terminal().flag);
}

// Each window shows its contents as far as it has grown, and its buttons work once it is open, when they act.
TEST_F(Terminal, BothWindowsOpenAndCloseWithTheirContents) {
  const struct {
    std::function<void()> open;
    Object& panel;
    float fullHeight;
    const char *middle, *top, *close;
  } windows[] = {
      {[] { terminal().self(); }, *terminal().selfobj, tanmatu::selfHeight, "Target list", "Terminal",
       "selfClose"},
      {[] { terminal().text(tanmatu::Record::Kir); }, *terminal().obj, tanmatu::recordHeight,
       "something huge", "02/21/2091 Kir", "closeRecord"},
  };
  for (const auto& [open, panel, fullHeight, middle, top, close] : windows) {
    // The condition is called after grownTo has returned, so it must hold its own copy of height.
    // The panel outlives the waits and is held by reference, so that its present height is read
    // each time.
    const auto grownTo = [&panel](float height) {
      return [&panel, height] { return panel.size.y >= height; };
    };
    const auto shrunkTo = [&panel](float height) {
      return [&panel, height] { return panel.size.y <= height; };
    };
    open();
    // At a fifth of its height the window has uncovered the words in its middle but not yet those
    // at its top.
    ASSERT_TRUE(game.waitFor(grownTo(fullHeight / 5))) << middle;
    EXPECT_TRUE(game.shows(middle)) << middle;
    EXPECT_FALSE(game.shows(top)) << top;
    ASSERT_TRUE(game.waitFor(grownTo(fullHeight * 0.9f))) << close;
    // Makes sure that the wait did not run on to the full height, where the button is allowed to
    // work and the next check would prove nothing.
    ASSERT_LT(panel.size.y, fullHeight);
    EXPECT_FALSE(game.control(close)) << close;
    ASSERT_TRUE(game.waitFor(grownTo(fullHeight))) << top;
    EXPECT_TRUE(game.shows(top)) << top;
    // Closed, it takes no taps: it shrinks away empty, leaving no empty frame behind.
    game.tap(close);
    game.wait(1);
    EXPECT_FALSE(game.shows(middle)) << middle;
    ASSERT_TRUE(game.waitFor(shrunkTo(fullHeight / 5))) << middle;
    EXPECT_FALSE(game.shows(top)) << top;
    ASSERT_TRUE(game.waitFor(shrunkTo(0))) << middle;
    game.wait(1);
    EXPECT_FALSE(game.shows(middle)) << middle;
  }
}

// A shrinking window lower than a step of its growth is gone: left for a frame, it was a bare dark line
// across the screen after the window had closed.
TEST_F(Terminal, TheOwnTerminalClosesWithoutAThinLine) {
  const Object& panel = *terminal().selfobj;
  terminal().self();
  game.wait(1);
  // One step after opening, the height is exactly one step of growth, which serves below as the
  // least height a visible window may have.
  const float step = panel.size.y;
  game.waitFor([&] { return game.control("selfClose").has_value(); }, 120);
  game.tap("selfClose");
  std::vector<float> heights;
  // The loop records the height after each step while selfobj3 is active. The limit of 120 ends it
  // if the window stays open.
  while (terminal().selfobj3->object().active() && heights.size() < 120) {
    game.wait(1);
    heights.push_back(panel.size.y);
  }
  // If a step were 40 high, heights of 80, 40 and 0 would pass, and a 15 between them would be the
  // thin line.
  EXPECT_THAT(heights, testing::Each(testing::AnyOf(0.f, testing::Ge(step))));
}

TEST_F(Terminal, ARecordTurnsItsPagesAndOpensAgainWhileItShrinks) {
  Inventory::itemupdate(ItemId::KirRecord, Inventory::Change::Add);
  game.tapWhenShown("next");
  EXPECT_TRUE(game.shows("02/22/2091 Kir"));
  game.tap("backBtn");
  EXPECT_TRUE(game.shows("02/21/2091 Kir"));
  game.tap("closeRecord");
  // Control comes back with the tap, without waiting for the window to finish shrinking.
  EXPECT_TRUE(playerInControl());

  // After twenty steps the window is still shrinking, and the next record has to open it from
  // there.
  game.wait(20);
  terminal().text(tanmatu::Record::Dennis);
  game.tapWhenShown("closeRecord");
  EXPECT_TRUE(playerInControl());
}

TEST_F(Terminal, AGoalIsAnnouncedOnceAndASecondTakesOverTheBanner) {
  reportGoal(9);
  game.wait(120);
  EXPECT_TRUE(game.shows("Topple the enemy 5 bodies"));
  // The goal list adds a count to these words, as in 3/5, which the banner leaves out.
  EXPECT_FALSE(game.shows("Count"));
  reportGoal(1);
  game.wait(10);
  EXPECT_TRUE(game.shows("battery[1]"));
  game.wait(180);
  EXPECT_EQ(Goal::instance->_alertmode, Goal::Mode::Hidden);
  // Goal 9 is already among the cleared goals, so reporting it again neither raises the banner nor
  // adds an entry.
  reportGoal(9);
  EXPECT_EQ(Goal::instance->_alertmode, Goal::Mode::Hidden);
  EXPECT_EQ(clearedGoals.all(), (Numbers{9, 1}));
}

TEST_F(Terminal, TheBannerLeadsToTheRewardWhichIsPaidOnce) {
  holdOnly({});
  reportGoal(8);
  game.wait(30);
  game.tap("visibleGoalList");
  game.tapWhenShown("Get a reward");
  EXPECT_TRUE(game.shows("[Reward]\nRed Drink:5\nOre:10"));
  game.tap("rewardWindowClose");
  // Closing the reward window pays nothing and leaves the goal's reward still to be taken.
  EXPECT_TRUE(rewardedGoals.all().empty());

  game.tap("getbtn");
  game.tap("sendChestBtn");
  game.wait(2);
  EXPECT_FALSE(game.control("getbtn"));
  SaveData::ReloadSaveData();
  // The list is filled again from the reloaded save, so the amounts below show that the payment
  // was stored and not just made in memory.
  itemlist::load();
  EXPECT_EQ(rewardedGoals.all(), Numbers{8});
  EXPECT_EQ(itemlist::of(ItemId::RedDrink).Sstock, 5);
  EXPECT_EQ(itemlist::of(ItemId::Ore).Sstock, 10);
  EXPECT_EQ(itemlist::bagWeight(), 0);
}

TEST_F(Terminal, ARewardTakenInsideTheShipShowsOnItsPanel) {
  itemlist::of(ItemId::Stone).Istock = 700;
  itemlist::save();
  // Set before the scene is loaded, which then comes up with the kyoka panel that is looked up
  // below.
  characterset::mode = characterset::Mode::Upgrade;
  game.loadScene(characterset::sceneName);
  game.wait(2);
  reportGoal(7);
  game.wait(30);
  game.tap("visibleGoalList");
  game.tapWhenShown("getbtn");
  game.tap("sendBagBtn");
  game.tap("selfClose");
  // 700 held and 15 paid make 715. The label has to follow while the scene stays loaded, and the
  // stock must still be 715 back in the field.
  EXPECT_EQ(Scene::find<kyoka>()->holdings.at(ItemId::Stone)->text, "715");
  game.tap("Close");
  game.until(baseScene);
  game.settle();
  EXPECT_EQ(itemlist::of(ItemId::Stone).Istock, 715);
}

TEST_F(Terminal, TheBannerWaitsForAMessageToEnd) {
  // The fixture leaves no story step untold, so this key is removed to let the message be told.
  SaveData::Remove(StoryKeyHelper::getKey(STORYKEY::firstColdArea));
  tellStory(STORYKEY::firstColdArea, MessageSet::cold);
  reportGoal(9);
  ASSERT_TRUE(game.awaitMessage());
  game.wait(60);
  EXPECT_EQ(Goal::instance->_alertmode, Goal::Mode::Hidden);
  Goal::instance->visibleGoalList();  // a press on the banner that began before the message
  EXPECT_FALSE(terminal().selfflag);
  game.read();
  ASSERT_TRUE(game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Shown; }, 120));
  EXPECT_EQ(Goal::instance->title->text, tanmatu::findGoal(9)->title);
  game.tap("visibleGoalList");
  EXPECT_TRUE(terminal().selfflag);
}

TEST_F(Terminal, ARewardGoesToTheBagOnlyIfItFitsAndStonesNowhereElse) {
  using enum ItemId;
  const int ore = itemlist::of(Ore).weight, leaf = itemlist::of(StarLeaf).weight;
  // The most leaves that still leave weight for ten ore. With a limit of 100, ore at 2 and leaves
  // at 3, it would be 80 / 3 = 26: those weigh 98 with the ore, and a 27th leaf makes 101.
  const int leavesThatLeaveRoom = (mainstatus::MAXWeight - 10 * ore) / leaf;
  // Goal 7 pays stones, which the bag takes although its one cell is in use. The rows for goal 4
  // test weight, with cells to spare. Those for goal 8 test cells: three are enough for a leaf, 5
  // drinks and 10 ore, but not once an ore already held makes it 11. With a drink held in place of
  // the leaf, 6 drinks and 11 ore fit again.
  const struct {
    int goal, cells;
    std::vector<Reward> held;
    bool bag, chest;
  } cases[] = {{7, 1, {{StarLeaf, 60}}, true, false},
               {4, 12, {{StarLeaf, leavesThatLeaveRoom}}, true, true},
               {4, 12, {{StarLeaf, leavesThatLeaveRoom + 1}}, false, true},
               {8, 3, {{StarLeaf, 1}}, true, true},
               {8, 3, {{StarLeaf, 1}, {Ore, 1}}, false, true},
               {8, 3, {{RedDrink, 1}, {Ore, 1}}, true, true}};
  for (const auto& [goal, cells, held, bag, chest] : cases) {
    holdOnly(held);
    mainstatus::MAXInventory = cells;
    terminal().dispRewardWindow(goal);
    game.wait(2);
    EXPECT_EQ(game.control("sendBagBtn").has_value(), bag) << goal << " with " << held[0].count;
    EXPECT_EQ(game.control("sendChestBtn").has_value(), chest) << goal;
  }
  // The last case is still on screen, with one drink and one ore held, so the bag ends with 1 + 5
  // = 6 and 1 + 10 = 11.
  game.tap("sendBagBtn");
  EXPECT_EQ(itemlist::of(RedDrink).Istock, 6);
  EXPECT_EQ(itemlist::of(Ore).Istock, 11);
}

TEST_F(Terminal, GoalsAreListedClearedFirstAndRewardedLastWithTheirProgress) {
  clearedGoals.add(7);
  clearedGoals.add(3);
  // Goal 7 is cleared and rewarded, which puts it in the last row, 23. Goal 3 is cleared but
  // unpaid and comes first, and the goals not yet cleared lie between them.
  rewardedGoals.add(7);
  SaveData::SetInt(GoalKeyHelper::getKey(GOALKEY::killEnemyNum), 3);
  SaveData::SetList(GoalKeyHelper::getKey(GOALKEY::releaseWarpPointTag), Numbers{1, 4});
  mainstatus::mapcomp = 12;
  open("goalBtn");
  const auto rows = Scene::findAll<GoalRow>();
  ASSERT_EQ(rows.size(), 24u);
  EXPECT_EQ(rows[0]->title->text, "Try raise power the battery[3]");
  EXPECT_TRUE(rows[0]->getbtn->interactable);
  EXPECT_EQ(rows[1]->title->text, "Try raise power the battery[1]");
  EXPECT_FALSE(rows[1]->getbtn->running());
  EXPECT_EQ(rows[23]->getbtn->title->text, "Done");
  EXPECT_FALSE(rows[23]->getbtn->interactable);
  EXPECT_EQ(rows[7]->hosoku->text, "Topple the enemy 5 bodies  Count：3/5");
  // Two of four, because the entries of the saved list are counted, whatever their values 1 and 4.
  EXPECT_EQ(rows[14]->hosoku->text, "  Count：2/4");
  // The percentage is shown as it stands, 12 for a goal of 10, and is not held at the target.
  EXPECT_EQ(rows[15]->hosoku->text, "Try create the map 10%  Percent：12%");
  EXPECT_EQ(rows[18]->rewards[0].name->text, "Game Clear");
}

TEST_F(Terminal, EveryRecordFitsItsRowInBothLanguages) {
  for (int set = 1; set <= 28; ++set) RecordLog::add(set);
  for (const int language : {SystemScript::Japanese, SystemScript::English}) {
    SystemScript::language = language;
    open("kirokuBtn");
    const auto rows = Scene::findAll<RecordRow>();
    EXPECT_EQ(rows.size(), 28u);
    for (const auto& row : rows) EXPECT_FALSE(row->text->overflows()) << row->text->text;
    // Closed before the language changes, so that the next opening builds its rows in the new one.
    game.tap("selfClose");
  }
}

TEST_F(Terminal, ATutorialFromItsListClosesBackIntoIt) {
  SaveData::SetList(keyOf(KEY::tutorialVisible), Numbers{6, 99, 1, 11, -1});
  open("tutorialBtn");
  EXPECT_EQ(Scene::findAll<ListRow>().size(), 3u);
  game.tap("tutorialListBtn", 0);
  EXPECT_FALSE(game.control("closeTutorial")) << "there is no page 99";

  game.tap("Combat methods");
  game.tapWhenShown("closeTutorial");
  EXPECT_TRUE(game.waitFor([&] { return game.control("Combat methods").has_value(); }, 60));
  // The page has closed but the list behind it is open again, so the player gets control back only
  // when the terminal closes too.
  EXPECT_FALSE(playerInControl());
  game.tap("selfClose");
  EXPECT_TRUE(playerInControl());
}

}  // namespace
}  // namespace VYR1
