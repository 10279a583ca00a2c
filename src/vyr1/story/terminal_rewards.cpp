// The terminal's goal report and reward window.

#include <algorithm>

#include "common/save_data.h"
#include "common/sound_players.h"
#include "platform/ui/button.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/inventory.h"
#include "vyr1/story/goal_banner.h"
#include "vyr1/story/own_terminal.h"
#include "vyr1/story/saved_numbers.h"
#include "vyr1/story/terminal.h"

namespace VYR1 {
namespace {

std::string describeRewards(const goaldata& goal) {
  std::string text = tr("[報酬]", "[Reward]");
  for (const Reward& reward : goal.rewards)
    text += "\n" + itemlist::of(reward.item).name + ":" + reward.countText();
  return text;
}

void offer(Button& button, bool offered, bool alone) {
  button.object().setActive(offered);
  // A button offered alone takes the full width of 459; two side by side take 203 each.
  button.object().size.x = alone ? tanmatu::fullButtonWidth : tanmatu::halfButtonWidth;
}

}  // namespace

// The pointer leads into goalList and dies when start() loads that anew, so the reward window
// keeps the id and looks the goal up again.
const goaldata* tanmatu::findGoal(int id) {
  const auto goal = std::ranges::find(goalList, id, &goaldata::id);
  return goal == goalList.end() ? nullptr : &*goal;
}

void tanmatu::setGoalClearedList(int id) {
  if (clearedGoals.add(id)) Goal::instance->visibleAlert(id);
}

void tanmatu::dispRewardWindow(int id) {
  goalid = id;
  if (const goaldata* goal = findGoal(id)) {
    goalTitle->text = goal->title;
    rewardText->text = describeRewards(*goal);
    offerDestinations(*goal);
  }
  rewardWindow->setActive(true);
}

// Stones are ammunition, which weighs nothing and is never stored.
void tanmatu::offerDestinations(const goaldata& goal) {
  // Stones alone offer just the bag. Other rewards offer both buttons if they fit the bag, and
  // otherwise just the chest.
  const bool stones = goal.rewards.size() == 1 && goal.rewards[0].item == ItemId::Stone;
  const bool toBag = stones || goal.rewardFitsBag();
  offer(*bagbtn, toBag, stones);
  offer(*chestbtn, !stones, !toBag);
}

void tanmatu::sendRewardToBagBtn() {
  // Lives until the method returns, so it spans the added items and the mark set in rewardTaken.
  const SaveData::Together oneSave;
  if (const goaldata* goal = findGoal(goalid)) {
    for (const auto [item, count] : goal->rewards) Inventory::itemupdate(item, Inventory::Change::Add, count);
  }
  rewardTaken();
}

void tanmatu::sendRewardToChestBtn() {
  const SaveData::Together oneSave;
  if (const goaldata* goal = findGoal(goalid)) {
    for (const auto [item, count] : goal->rewards) {
      itemdata& record = itemlist::of(item);
      (item == ItemId::Stone ? record.Istock : record.Sstock) += count;
    }
  }
  itemlist::save();
  rewardTaken();
}

void tanmatu::rewardTaken() {
  setSE::SE(setSE::Open);
  // Must precede goalInit, which reads this list to move the goal's row to the end and disable its
  // button.
  rewardedGoals.add(goalid);
  selfwindow->goalInit();
  characterset::refreshPanel();
  rewardWindow->setActive(false);
  rewardwindowflag = false;
}

// Leaves the goal unrewarded, so its row goes on offering the reward.
void tanmatu::rewardWindowClose() {
  setSE::SE(setSE::Back);
  rewardWindow->setActive(false);
  rewardwindowflag = false;
}

}  // namespace VYR1
