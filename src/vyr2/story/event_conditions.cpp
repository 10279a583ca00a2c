/*
 * Decides whether scripts may start and which branch they take, by comparing stored flags and live
 * game state with the wanted values. `EventConditions::hold` goes through `CheckConditions` to the
 * single tests, and both `holdingBranch` and `CanStart` build on that. Nothing here changes any
 * state.
 */
#include "vyr2/story/event_conditions.h"

#include <algorithm>

#include "common/save_data.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {

// A flag that was never written reads as false, so a condition with `on` false holds for it.
bool EventManager::CheckFlag(EventFlagList flag) { return SaveData::GetBool(enumName(flag), false); }

bool EventManager::CheckConditions(const std::vector<EventFlagConditions>& mainConditions,
                                   const std::vector<SubEventFlagConditions>& subConditions) {
  // Both lists must hold in full. An empty list holds, so a branch without conditions is taken
  // whenever it is reached.
  return std::ranges::all_of(mainConditions, &EventFlagConditions::holds) &&
         std::ranges::all_of(subConditions, &SubEventFlagConditions::holds);
}

bool EventManager::CanStart(const EventScript& list) {
  if (list.empty()) return false;
  // Only the first step is looked at; a branch further down does not keep the script from
  // starting.
  return list.front().eventKind != EventData::EventKind::Branch || list.front().holdingBranch();
}

bool EventFlagConditions::holds() const { return EventManager::CheckFlag(eventFlag) == on; }

bool SubEventFlagConditions::holds() const {
  switch (subEventFlag) {
    case SubEventFlagList::BUGGY_RIDE:
      return GameManager::playerIsRiding() == sub_isBuggyRiding;
    case SubEventFlagList::BUGGY_LEVEL:
      return GameManager::buggyLevel == sub_buggyLevel;
    case SubEventFlagList::BUDDY_CHECK:
      return GameManager::followBuddy == sub_checkBuddy;
    case SubEventFlagList::REPAIR_SPACESHIP:
      return GameManager::repairSpaceShipFlag == sub_repairSpaceShipFlag;
    case SubEventFlagList::HAVE_ITEM:
      return ItemManager::GetInventoryCount(sub_haveItem) == sub_haveItemCount;
    case SubEventFlagList::ENDING:
      return GameManager::ending == sub_ending;
    default:
      // `None` sets no demand, so it must not block the rest of the list.
      return true;
  }
}

bool EventConditions::hold() const {
  return EventManager::CheckConditions(eventFlagConditions, subEventFlagConditions);
}

const BranchData* EventData::holdingBranch() const {
  // Order decides when several branches hold, so a branch without conditions hides those after it.
  const auto found = std::ranges::find_if(branchData, &BranchData::hold);
  return found == branchData.end() ? nullptr : &*found;
}

}  // namespace VYR2
