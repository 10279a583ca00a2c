/*
 * Builds a goal's subtitle with its live counter. The counter is chosen by where the goal lies in
 * the enum, so the goals of a range must stay together and in order; a goal outside them adds
 * nothing.
 */
#include "vyr2/story/goal_progress.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/items/recipe_data_base.h"
#include "vyr2/items/repair_controller.h"

namespace VYR2 {

namespace {

using G = GameManager;
using Goal = ClearConditionList;

// One target for each goal of the range, in enum order: the goal two places after KillEnemy5 has
// tier 2 and the target 20. A goal added to a range needs an entry here, or the index runs past
// the end.
constexpr int killTargets[] = {5, 10, 20, 50, 80, 100};
constexpr int stoneTargets[] = {10, 30, 50, 80, 100};

// The total is not capped: 12 against a target of 10 reads 12/10.
std::string count(const char* japanese, size_t reached, size_t target) {
  return fmt::format("{}{}/{}", tr(japanese, "　Count："), reached, target);
}

std::string percent(const char* japanese, int reached) {
  return fmt::format("{}{}%", tr(japanese, "　Percent："), reached);
}

std::string progress(Goal goal) {
  const auto among = [goal](Goal first, Goal last) { return goal >= first && goal <= last; };
  const auto tierFrom = [goal](Goal first) { return static_cast<int>(goal) - static_cast<int>(first); };
  if (among(Goal::KillEnemy5, Goal::KillEnemy100)) {
    return count(" 倒した数：", G::goal_killEnemyCount, killTargets[tierFrom(Goal::KillEnemy5)]);
  }
  if (among(Goal::CollectStone10, Goal::CollectStone100)) {
    return count(" 集めた数：", G::goal_collectStoneCount, stoneTargets[tierFrom(Goal::CollectStone10)]);
  }
  if (among(Goal::CompletenessMap10, Goal::CompletenessMap100)) {
    return percent(" 完成率：", MapManager::GetMapCompletion());
  }
  if (among(Goal::GetSpaceShipItem1, Goal::GetSpaceShipItem2)) {
    return percent(" 修復率：", RepairController::GetRepairPercent());
  }
  if (goal != Goal::AllItemProceccing) return {};
  // The target is the size of the recipe table, so it grows with it.
  return count(" 加工した種類：", G::goal_createItemList.size(), allRecipes().size());
}

}  // namespace

std::string SetGoalSubTitle(const GoalDataBase& goalData) {
  return goalData.subTitle.get() + progress(goalData.clearConditionList);
}

}  // namespace VYR2
