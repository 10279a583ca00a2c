#include "vyr1/items/story_calls.h"

namespace VYR1 {

void openCrewRecord(ToolEffect) {}
void openOwnTerminal() {}
void showTutorialOnce(ItemTutorial) {}
void alertToTutorial(ItemTutorial) {}

}  // namespace VYR1
