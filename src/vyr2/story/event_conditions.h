#pragma once

#include <vector>

#include "vyr2/core/game_state.h"
#include "vyr2/items/item_list.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {

struct EventFlagConditions {
  EventFlagList eventFlag{};
  bool on = true;

  bool holds() const;
};

NAMED_ENUM(SubEventFlagList, None, BUGGY_RIDE, BUGGY_LEVEL, BUDDY_CHECK, REPAIR_SPACESHIP, HAVE_ITEM, ENDING);

// A condition on something other than a flag. Only the fields of its kind are read.
struct SubEventFlagConditions {
  SubEventFlagList subEventFlag = SubEventFlagList::None;
  bool sub_isBuggyRiding = false;
  int sub_buggyLevel = 0;
  Buddy sub_checkBuddy{};
  bool sub_repairSpaceShipFlag = false;
  ItemList sub_haveItem{};
  int sub_haveItemCount = 0;  // exactly this many, in the bag
  Ending sub_ending{};

  bool holds() const;
};

// The pair of lists under which a script, a branch or a piece of scenery applies.
struct EventConditions {
  std::vector<EventFlagConditions> eventFlagConditions;
  std::vector<SubEventFlagConditions> subEventFlagConditions;

  bool hold() const;
  bool unconditional() const { return eventFlagConditions.empty() && subEventFlagConditions.empty(); }
};

}  // namespace VYR2
