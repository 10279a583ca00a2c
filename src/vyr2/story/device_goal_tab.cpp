/*
 * Lists the goals and pays their rewards into the chest or the bag. The rows are built from two
 * saved lists, goals cleared and goals rewarded. A row's button opens the reward window, which
 * remembers the goal in setGoalDataBase; both ways of sending rely on it, so the window must be
 * opened first. Either way ends in finishPayment, which saves the items with the mark that they
 * were paid and rebuilds the rows.
 */
#include "vyr2/story/device_goal_tab.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/save_data.h"
#include "platform/ui/button.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/goal_progress.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr float sharedButtonWidth = 203, singleButtonWidth = 459;

// Its reward is the stronger new game, which is not collected here.
bool paysItems(const GoalDataBase& goal) {
  return goal.clearConditionList != ClearConditionList::EscapePlanet;
}

bool pays(const GoalDataBase& goal, ItemList kind) {
  return std::ranges::count(goal.rewardItemList, kind, &RewardItemDataBase::item);
}

void listRewards(const GoalDataBase& goal, const RowList& lines) {
  if (!paysItems(goal)) {
    lines.add().text->text = "　強くてニューゲーム";
    return;
  }
  for (const auto& [kind, count] : goal.rewardItemList) {
    const ItemDataBase& item = ItemManager::GetItemDataBase(kind);
    ListRow& line = lines.add();
    line.icon->picture = item.itemSprite;
    line.text->text = "　" + item.name();
    line.count->text = std::to_string(count) + tr("個", "");
  }
}

std::string describeRewards(const GoalDataBase& goal) {
  std::string text;
  for (const auto& [kind, count] : goal.rewardItemList) {
    text += fmt::format("{}{}{}{}{}", text.empty() ? "" : " / ", ItemManager::GetItemDataBase(kind).name(),
                        tr("：", ":"), count, tr("個", ""));
  }
  return text;
}

// Space and weight must both suffice: a bag of 40 with rewards of 15 needs a limit of at least 55.
// A reward with a SmallBaseCamp never goes into the bag.
bool fitsInBag(const GoalDataBase& goal) {
  std::vector<ItemList> kinds;
  int weight = G::bagWeight;
  for (const auto& [kind, count] : goal.rewardItemList) {
    kinds.push_back(kind);
    weight += ItemManager::GetItemWeight(kind, count);
  }
  return !pays(goal, ItemList::SmallBaseCamp) && ItemManager::CheckBagSpace(kinds) &&
         weight <= ItemManager::weightLimit();
}

// Not through the item model, whose own save would pay a reward that is not yet marked as paid.
void addToRows(const GoalDataBase& goal, int ItemData::*place, std::vector<ItemList>& order) {
  for (ItemData& row : G::items) {
    const auto reward = std::ranges::find(goal.rewardItemList, row.itemList, &RewardItemDataBase::item);
    if (reward == goal.rewardItemList.end()) continue;
    row.*place += reward->count;
    ItemManager::SetItemList(row.itemList, order);
  }
}

}  // namespace

void DeviceGoalTab::SetGoalList() {
  const std::vector<int> cleared = SaveData::GetList<int>(SaveKey::goalClearList);
  const std::vector<int> rewarded = SaveData::GetList<int>(SaveKey::rewardGetList);
  const auto stateOf = [&](const GoalDataBase& goal) {
    // Tested first, because a paid goal is still in the cleared list and would otherwise be
    // offered again.
    if (std::ranges::count(rewarded, goal.goalId())) return State::Rewarded;
    return std::ranges::count(cleared, goal.goalId()) ? State::Cleared : State::Open;
  };
  goals.clear();
  // One pass for each state puts rewards waiting to be collected on top and paid ones last. Within
  // a group the goals keep the order of GoalDataBase::all().
  for (State group : {State::Cleared, State::Open, State::Rewarded}) {
    for (const GoalDataBase& goal : GoalDataBase::all()) {
      if (stateOf(goal) == group) addRow(goal, group);
    }
  }
}

void DeviceGoalTab::addRow(const GoalDataBase& goal, State state) {
  GoalRow& row = goals.add<GoalRow>();
  row.title->text = goal.title.get();
  row.subTitle->text = SetGoalSubTitle(goal);
  listRewards(goal, row.rewards);
  row.clearedMark->setActive(state != State::Open);
  Button& button = *row.rewardButton;
  // An open goal has no button, and neither has one that pays no items. A paid goal keeps its
  // button, but it cannot be pressed.
  button.object().setActive(state != State::Open && paysItems(goal));
  button.interactable = button.selected = state == State::Cleared;
  button.title->text =
      button.interactable ? tr("報酬を受け取る", "Get a reward") : tr("報酬受け取り済み", "Done");
  // The button keeps a pointer to the goal, so the goal must outlive the row.
  button.onClick = bind(Ref(this), &DeviceGoalTab::RewardWindowOpen, &goal);
}

void DeviceGoalTab::RewardWindowOpen(const GoalDataBase* goalData) {
  SEController::SetSE(Sound::Page);
  setGoalDataBase = goalData;
  const std::string subTitle = SetGoalSubTitle(*goalData);
  rewardWindow_title->text = subTitle.empty() ? goalData->title.get() : subTitle;
  rewardWindow_reward->text = describeRewards(*goalData);
  // Stones weigh nothing, and the chest does not show them.
  const bool stones = pays(*goalData, ItemList::Stone);
  // One destination is always left: stones go to the bag without a check of space or weight, and
  // anything else may go to the chest even when the bag is full.
  offerDestinations(!stones, stones || fitsInBag(*goalData));
  rewardWindow->setActive(true);
}

void DeviceGoalTab::offerDestinations(bool chest, bool bag) {
  const auto offer = [&](Button& button, bool shown, std::string title) {
    button.object().setActive(shown);
    // Two buttons share the line at 203 each; a single one takes 459.
    button.object().size.x = chest && bag ? sharedButtonWidth : singleButtonWidth;
    button.title->text = std::move(title);
  };
  offer(*rewardWindow_sendChestButton, chest, tr("倉庫に送る", "Add to CHEST"));
  offer(*rewardWindow_sendBagButton, bag, tr("BAGに入れる", "Add to BAG"));
}

void DeviceGoalTab::RewardSendToBag() {
  addToRows(*setGoalDataBase, &ItemData::inventoryCount, G::haveItemList);
  // Raising the counts does not change the bag's weight, so it is updated separately. The chest
  // needs no such step.
  for (const auto& [kind, count] : setGoalDataBase->rewardItemList) ItemManager::SetBagWitght(kind, count);
  SaveData::SetList(SaveKey::haveItemList, G::haveItemList);
  finishPayment();
}

void DeviceGoalTab::RewardSendToChest() {
  addToRows(*setGoalDataBase, &ItemData::stockCount, G::stockItemList);
  SaveData::SetList(SaveKey::stockItemList, G::stockItemList);
  finishPayment();
}

void DeviceGoalTab::finishPayment() {
  SEController::SetSE(Sound::Confirm);
  std::vector<int> rewarded = SaveData::GetList<int>(SaveKey::rewardGetList);
  rewarded.push_back(setGoalDataBase->goalId());
  // Item counts and the paid mark are both set before Save(), so that neither is saved here
  // without the other.
  SaveData::SetList(SaveKey::itemData, G::items);
  SaveData::SetList(SaveKey::rewardGetList, rewarded);
  SaveData::Save();
  rewardWindow->setActive(false);
  // Moves the goal to the rewarded group and disables its button, so it cannot be paid twice.
  SetGoalList();
}

void DeviceGoalTab::CloseRewardWindow() {
  SEController::SetSE(Sound::Back);
  // Nothing is paid or marked, so the row still offers the reward.
  rewardWindow->setActive(false);
}

}  // namespace VYR2
