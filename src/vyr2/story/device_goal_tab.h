#pragma once

#include "common/row_list.h"
#include "vyr2/story/goal_data_base.h"

namespace VYR2 {

class GoalRow : public Component {
 public:
  Ref<Label> title, subTitle;
  Ref<Object> clearedMark;
  RowList rewards;
  Ref<Button> rewardButton;
};

// The device's goal list, and the window in which a reward is sent to the bag or to the chest.
class DeviceGoalTab : public Component {
 public:
  RowList goals;
  Ref<Object> rewardWindow;
  Ref<Label> rewardWindow_title, rewardWindow_reward;
  Ref<Button> rewardWindow_sendChestButton, rewardWindow_sendBagButton;

  void SetGoalList();
  void RewardWindowOpen(const GoalDataBase* goalData);
  void RewardSendToBag();
  void RewardSendToChest();
  void CloseRewardWindow();

 private:
  // In the order in which they are listed.
  enum class State { Cleared, Open, Rewarded };

  void addRow(const GoalDataBase& goal, State state);
  void offerDestinations(bool chest, bool bag);
  void finishPayment();

  const GoalDataBase* setGoalDataBase = nullptr;
};

}  // namespace VYR2
