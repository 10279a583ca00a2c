#pragma once

#include <vector>

#include "common/language.h"
#include "vyr2/items/item_list.h"
#include "vyr2/story/clear_condition_list.h"

namespace VYR2 {

struct RewardItemDataBase {
  ItemList item{};
  int count = 0;
};

// A row of content/vyr2/goals.yaml.
struct GoalDataBase {
  ClearConditionList clearConditionList{};
  Text title, subTitle;
  std::vector<RewardItemDataBase> rewardItemList;

  int goalId() const { return static_cast<int>(clearConditionList); }

  // In the base order of the goal list.
  static const std::vector<GoalDataBase>& all();
  // Null if there is none.
  static const GoalDataBase* find(ClearConditionList condition);
};

}  // namespace VYR2
