#pragma once

#include "platform/io/enum_names.h"

namespace VYR2 {

// The story's progress. Each is a bool in the store under its name; save slots rely on this order.
NAMED_ENUM(EventFlagList, FIRST_TAKE_FOOD, FIRST_HALFBATTERY, FIRST_LOOK_WHITEWOMAN, COULDNOT_FIND_ANIK,
           TAKE_BUDDY_PERMISSION, BIG_OCTOPUS_COUNT, DEAD_ANIK, DEAD_YELENA, FIND_ANIK, BACK_CAMP_WITH_ANIK,
           SHOULD_REPAIR_SPACESHIP, CANNOT_THROUGH_MAGMA, FIRST_VISIT_MONSTERVILLAGE, LOOK_ROCKETPARTS,
           FIRST_TALK_MONOCHIRI, REPAIRED_SPACESHIP, RUBBLE_EVENT_FLAG, BROKEN_RUBBLE,
           FIRST_VISIT_UNDERGROUND, HELP_WHITEWOMAN, KILL_WHITENONHEAD, DEAD_GILBERT, BROKEN_UNDERGROUND,
           PLAY_YELENA_DEADEVENT, ENCOUNT_BIG_OCTOPUS, KILL_BIG_OCTOPUS, DEAD_ANIK_UNDERGROUND,
           DEAD_YELENA_UNDERGROUND, DEAD_GILBERT_UNDERGROUND, ANGRY_GILBERT, REVIVAL_ANIK,
           PLAY_ANIK_REVIVALEVENT);

// Flags live only in the store. They are read with `EventManager::CheckFlag`.
namespace EventFlag {

// Writes and saves, unless the flag already reads so.
void Set(EventFlagList flag, bool on);
// Writes and saves in any case.
void Write(EventFlagList flag, bool on);
void AllResetEventFlag();

}  // namespace EventFlag

}  // namespace VYR2
