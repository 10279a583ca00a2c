/*
 * Passes the items' requests on to the terminal, the goal banner and the tutorial, so that the
 * panels need not include those headers. The windows are reached through their `instance`
 * pointers, which are used unchecked and so must be set before a call.
 */
#include "vyr1/items/story_calls.h"

#include "vyr1/story/goal_banner.h"
#include "vyr1/story/saved_numbers.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"

namespace VYR1 {

void openCrewRecord(ToolEffect record) {
  // Any record but Kir's opens that of Dennis.
  tanmatu::instance->text(record == ToolEffect::KirRecord ? tanmatu::Record::Kir : tanmatu::Record::Dennis);
}

void openOwnTerminal() { tanmatu::instance->self(); }

bool saveGoal(int goal) { return clearedGoals.add(goal); }

void announceGoal(int goal) { Goal::instance->visibleAlert(goal); }

void showTutorialOnce(ItemTutorial page) {
  const int number = static_cast<int>(page);
  if (!Tutorial::checkVisible(number)) Tutorial::instance->Tutorialshow(number);
}

void alertToTutorial(ItemTutorial page) {
  const int number = static_cast<int>(page);
  if (!Tutorial::checkVisible(number)) Tutorial::instance->showBanner(TutorialList::getTutorialList(number));
}

}  // namespace VYR1
