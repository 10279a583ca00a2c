#pragma once

#include "vyr1/items/item_table.h"
#include "vyr1/world/story_calls.h"

// What the items ask of the story's windows, beyond what the world does.
namespace VYR1 {

enum class ItemTutorial { Upgrades = 2, Processing = 3, Radar = 7 };

// `record` is that of Dennis or of Kir.
void openCrewRecord(ToolEffect record);
void openOwnTerminal();
// The two halves of `reportGoal`, for a goal whose banner has to wait. False if it was cleared before.
bool saveGoal(int goal);
void announceGoal(int goal);
// Neither does anything for a page that has been seen.
void showTutorialOnce(ItemTutorial page);
void alertToTutorial(ItemTutorial page);

}  // namespace VYR1
