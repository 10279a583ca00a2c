/*
 * Reads the table of goals once, on first use, and keeps it for the rest of the run, so pointers
 * and references to its rows stay valid.
 */
#include "vyr2/story/goal_data_base.h"

#include "platform/io/content.h"

namespace VYR2 {

namespace {

GoalDataBase readGoal(const Content& row) {
  row.allowKeys({"goal", "title", "subtitle", "rewards"});
  GoalDataBase goal{
      row["goal"].as<ClearConditionList>(), row["title"].as<Text>(), row["subtitle"].as<Text>(), {}};
  for (const Content& reward : row.items("rewards")) {
    reward.allowKeys({"item", "count"});
    goal.rewardItemList.push_back({reward["item"].as<ItemList>(), reward["count"].as<int>()});
  }
  // A missing or empty reward list is reported against the row as it is read, not when the goal is
  // reached.
  if (goal.rewardItemList.empty()) row.fail("a goal needs a reward");
  return goal;
}

}  // namespace

const std::vector<GoalDataBase>& GoalDataBase::all() {
  static const std::vector<GoalDataBase> goals = [] {
    std::vector<GoalDataBase> rows;
    for (const Content& row : Content::load("content/vyr2/goals.yaml").items()) rows.push_back(readGoal(row));
    return rows;
  }();
  return goals;
}

// Searches from the front, so the first of two rows with the same condition is found.
const GoalDataBase* GoalDataBase::find(ClearConditionList condition) {
  const auto goal = std::ranges::find(all(), condition, &GoalDataBase::clearConditionList);
  return goal == all().end() ? nullptr : &*goal;
}

}  // namespace VYR2
