#pragma once

#include "vyr1/items/item_table.h"

// All that the items ask of the story's windows, which they find in the scene by name.
namespace VYR1 {

enum class ItemTutorial { Upgrades = 2, Processing = 3, Radar = 7 };

// `record` is that of Dennis or of Kir.
void openCrewRecord(ToolEffect record);
void openOwnTerminal();
void reportGoal(int goal);
// The thoughts on the first blue or red jelly; they are told once a game.
void raiseJellyStory(ItemId jelly);
// Neither does anything for a page that has been seen.
void showTutorialOnce(ItemTutorial page);
void alertToTutorial(ItemTutorial page);

}  // namespace VYR1
