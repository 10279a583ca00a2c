/*
 * Passes the field's calls on to the story, message, terminal and tutorial instances, so that
 * callers need not include their headers.
 */
#include "vyr1/world/story_calls.h"

#include "platform/motion/animator.h"
#include "platform/ui/pointer.h"
#include "vyr1/story/message.h"
#include "vyr1/story/set_story.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"
#include "vyr1/story/window_closing.h"

namespace VYR1 {

void tellStory(STORYKEY key, int messageSet) { SetStory::instance->tell(key, messageSet); }

void tellStoryWithChoice(STORYKEY key, int messageSet) {
  // When tell returns false, no choice is raised and the key is not marked as told.
  if (!SetStory::instance->tell(key, messageSet)) return;
  Message::selectflag = true;
  SetStory::markTold(key);
}

void reportGoal(int goal) { tanmatu::instance->setGoalClearedList(goal); }

bool pressBeganOnTutorialOffer() {
  const Tutorial* tutorial = Tutorial::instance.get();
  if (!tutorial) return false;
  const auto on = [](const auto& part) { return part && Pointer::beganOn(part->object()); };
  return on(tutorial->alert) || (tutorial->Tutorialbtn && Pointer::beganOn(*tutorial->Tutorialbtn));
}

// Needs a live Tutorial::instance, which a true result from pressBeganOnTutorialOffer implies.
void openOfferedTutorial() { Tutorial::instance->open(); }

void closeStoryWindows() {
  dismissDialogs();
  dismissOwnTerminal();
  if (Message::instance->showing()) Message::instance->endMessage();
}

}  // namespace VYR1
