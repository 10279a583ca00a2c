/*
 * Holds the steps around taking something from the field: finding the gauge to fill, saving that
 * the object is gone, and counting stones towards their goals.
 */
#include "vyr2/items/gathering.h"

#include "common/save_data.h"
#include "platform/ui/slider.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {
namespace {

// Must stay in descending order, because `countStone` stops at the first count that is reached. In
// ascending order, 100 stones would still report the goal for 10.
constexpr std::pair<int, ClearConditionList> stoneGoals[] = {{100, ClearConditionList::CollectStone100},
                                                             {80, ClearConditionList::CollectStone80},
                                                             {50, ClearConditionList::CollectStone50},
                                                             {30, ClearConditionList::CollectStone30},
                                                             {10, ClearConditionList::CollectStone10}};

}  // namespace

Object& gatheringGauge() {
  return (GameManager::playerIsRiding() ? GameManager::targetBuggy->gauge : GameManager::targetPlayer->gage)
      ->object();
}

// The flag's key is the prefix plus the object's name, so two objects of the same name and prefix
// would share one flag.
void markGone(const char* flagPrefix, const Object& object) {
  SaveSponeData::SetBool(flagPrefix + object.name, true);
  SaveSponeData::Save();
}

// Saves the new count before it looks at the goals. 55 stones report the goal for 50, and so does
// each stone from 50 to 79; below 10 none is reported.
void countStone() {
  SaveData::SetInt(GoalKey::collectStone, ++GameManager::goal_collectStoneCount);
  SaveData::Save();
  for (const auto& [count, goal] : stoneGoals) {
    if (GameManager::goal_collectStoneCount >= count) return DeviceController::GoalClear(goal, true);
  }
}

}  // namespace VYR2
