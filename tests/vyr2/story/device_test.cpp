/*
 * Covers the goals and the device that lists them: the text of their progress, the banner that
 * reports a cleared goal, the payment of rewards, and the device's tabs and records. Goals are
 * reported through DeviceController::GoalClear or written straight to the save, and the results
 * are read from the screen, the item lists and the saved lists. Cleared goals and paid rewards are
 * saved in two separate lists, by the goals' numbers.
 */
#include "vyr2/field_game.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/goal_data_base.h"
#include "vyr2/story/goal_progress.h"
#include "vyr2/story/records.h"

namespace VYR2 {
namespace {

using Goal = ClearConditionList;

// The six steps let the device come up before a test looks for its controls.
void openDevice(FieldGame& game) {
  G::device->StartUpDevice();
  game.wait(6);
}

TEST(Goals, EachHasOneRowAndStonesAreNeverMixedWithAnotherReward) {
  for (Goal goal : enumValues<Goal>()) {
    // An ASSERT, because the line below uses the row that find() returns.
    ASSERT_EQ(std::ranges::count(GoalDataBase::all(), goal, &GoalDataBase::clearConditionList), 1);
    const auto& rewards = GoalDataBase::find(goal)->rewardItemList;
    // A goal may give stones as its single reward, but a list of several must not contain them.
    EXPECT_TRUE(rewards.size() == 1 ||
                !std::ranges::count(rewards, ItemList::Stone, &RewardItemDataBase::item));
  }
}

TEST(Goals, CountedOnesShowTheirUnclampedProgress) {
  FieldGame game;
  // More than the goal asks for, to show that the text reads 120/80 and does not stop at 80/80.
  G::goal_killEnemyCount = 120;
  G::goal_collectStoneCount = 7;
  G::goal_createItemList = {ItemList::Potion};
  const std::pair<Goal, const char*> cases[] = {
      {Goal::KillEnemy80, " 倒した数：120/80"},         {Goal::CollectStone30, " 集めた数：7/30"},
      {Goal::AllItemProceccing, " 加工した種類：1/11"}, {Goal::GetSpaceShipItem2, " 修復率：0%"},
      {Goal::CompletenessMap50, " 完成率：0%"},         {Goal::RideBuggy, ""}};
  for (const auto& [goal, progress] : cases) {
    const GoalDataBase& row = *GoalDataBase::find(goal);
    EXPECT_EQ(SetGoalSubTitle(row), row.subTitle.ja + progress);
  }
}

// While the first banner is up, three more reports come in. One banner can wait: KillEnemy5
// replaces FindAnik, and the repeated RideBuggy is ignored instead of taking that place.
TEST(Goals, TheBannerShowsEachOnceAndKeepsOnlyTheLastThatWaits) {
  FieldGame game;
  DeviceController::GoalClear(Goal::RideBuggy, false);
  game.waitSeconds(1);
  game.tap("GoalListOpen");
  EXPECT_EQ(G::gameState, GameState::Main) << "this report allowed no tap";
  for (Goal goal : {Goal::FindAnik, Goal::KillEnemy5, Goal::RideBuggy})
    DeviceController::GoalClear(goal, true);
  EXPECT_TRUE(game.shows("初運転"));
  game.waitSeconds(3);
  // KillEnemy5's banner follows, and after it nothing more: FindAnik's was dropped.
  EXPECT_TRUE(game.shows("生存競争 I"));
  game.waitSeconds(3);
  EXPECT_FALSE(game.control("GoalListOpen"));
  // The banner may drop a goal but the save must not: FindAnik is in the list too, in the order of
  // the reports, and RideBuggy is there once.
  EXPECT_EQ(SaveData::GetList<int>(SaveKey::goalClearList), (std::vector{28, 21, 9}));
}

TEST(Goals, ARewardIsPaidOnceByWayOfTheBanner) {
  FieldGame game;
  DeviceController::GoalClear(Goal::KillEnemy20, true);
  game.tapWhenShown("GoalListOpen");
  game.tapWhenShown("RewardWindowOpen");
  EXPECT_TRUE(game.shows("鉱石：5個"));
  game.tap("RewardSendToBag");
  // The button goes as soon as the reward is paid, so it cannot be taken twice.
  EXPECT_FALSE(game.control("RewardWindowOpen"));
  // The five mines weigh 10, and the bag held 3 before.
  EXPECT_EQ(G::bagWeight, 13);
  game.tap("CloseButton");
  EXPECT_TRUE(game.waitForState(GameState::Main));

  // Starts again from what was saved, so both the mines and the mark that the reward was paid must
  // have been written.
  SaveData::ReloadSaveData();
  game.enter(AreaList::BaseCamp);
  EXPECT_EQ(ItemManager::GetBagItemDatas().back(), (ItemData{ItemList::Mine, 5, 0}));
  EXPECT_EQ(SaveData::GetList<int>(SaveKey::rewardGetList), std::vector{11});
}

// The reward of KillEnemy20 weighs 10, so it fits at 110 and not at 111, and with Anik's limit of
// 150 it fits at 140. That of KnifeLevel2 can go into a full bag but not into the chest, and that
// of CompletenessMap30 goes to the chest even when the bag is empty.
TEST(Goals, TheBagIsOfferedOnlyWhereTheRewardFits) {
  const struct {
    Goal goal;
    int weight;
    Buddy buddy;
    bool bag, chest;
  } cases[] = {{Goal::KillEnemy20, 110, Buddy::None, true, true},
               {Goal::KillEnemy20, 111, Buddy::None, false, true},
               {Goal::KillEnemy20, 140, Buddy::Anik, true, true},
               {Goal::KnifeLevel2, 120, Buddy::None, true, false},
               {Goal::CompletenessMap30, 0, Buddy::None, false, true}};
  FieldGame game;
  for (const auto& [goal, weight, buddy, bag, chest] : cases) {
    // One cleared goal at a time, so that the reward button can belong to no other. The weight is
    // set by hand, without items to match it.
    SaveData::SetList(SaveKey::goalClearList, std::vector{goal});
    G::bagWeight = weight;
    G::followBuddy = buddy;
    openDevice(game);
    game.tap("RewardWindowOpen");
    EXPECT_EQ(game.control("RewardSendToBag").has_value(), bag) << enumName(goal) << weight;
    EXPECT_EQ(game.control("RewardSendToChest").has_value(), chest) << enumName(goal) << weight;
    game.tap("CloseRewardWindow");
  }
  // The last case is still set up, so the reward taken here is the camp of CompletenessMap30.
  game.tap("RewardWindowOpen");
  game.tap("RewardSendToChest");
  EXPECT_EQ(ItemManager::GetChestItemDatas(true).back(), (ItemData{ItemList::SmallBaseCamp, 0, 1}));
}

TEST(Device, ShowsRecipesOnceTheShipNeedsRepairAndAlwaysOpensOnTheGoals) {
  FieldGame game;
  for (const bool repairing : {false, true}) {
    EventFlag::Set(EventFlagList::SHOULD_REPAIR_SPACESHIP, repairing);
    openDevice(game);
    EXPECT_TRUE(game.shows("四人目"));
    ASSERT_EQ(game.control("SetRecipe").has_value(), repairing);
    // The first round leaves the device on the records, so the second proves that it opens on the
    // goals again and not on the tab used last.
    game.tap(repairing ? "SetRecipe" : "SetRecord");
    if (repairing) break;
    game.tap("CloseButton");
    ASSERT_TRUE(game.waitForState(GameState::Main));
  }
  game.tap("RecipeRow", 3);
  EXPECT_TRUE(game.shows("・星草 : 3個"));
}

TEST(Device, ComesBackOnItsTabAfterATutorial) {
  FieldGame game;
  openDevice(game);
  game.tap("SetTutorial");
  game.tap("TutorialRow", 1);
  EXPECT_EQ(G::gameState, GameState::TutorialOpen);
  game.tap("CloseTutorial");
  // Closing the tutorial must lead back to the device, on the tab it was opened from, and not out
  // to the field.
  game.wait(10);
  EXPECT_TRUE(game.control("TutorialRow"));
  game.tap("CloseButton");
  EXPECT_TRUE(game.waitForState(GameState::Main));
}

TEST(Device, PagesThroughARecordAndStartsTheNextAtItsBeginning) {
  FieldGame game;
  // Whether one can turn back, and whether one can turn on.
  const auto turns = [&] {
    return std::pair{game.control("record_backButton").has_value(),
                     game.control("record_nextButton").has_value()};
  };
  viewRecord(ItemList::MonsterRecord);
  game.wait(6);
  // This record has three pages: the first can only be turned on, the middle one both ways, the
  // last only back.
  EXPECT_EQ(turns(), std::pair(false, true));
  game.tap("record_nextButton");
  EXPECT_EQ(turns(), std::pair(true, true));
  game.tap("record_nextButton");
  EXPECT_EQ(turns(), std::pair(true, false));
  EXPECT_TRUE(game.shows("夕飯"));
  game.tap("CloseRecordTextButton");
  ASSERT_TRUE(game.waitForState(GameState::Main));
  viewRecord(ItemList::RecordCopy);
  game.wait(6);
  // A record of one page. It is opened after the other was closed on its last page, so a page
  // number carried over would show as a back button.
  EXPECT_EQ(turns(), std::pair(false, false));
}

}  // namespace
}  // namespace VYR2
