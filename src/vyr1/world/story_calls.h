#pragma once

#include "common/save_keys.h"

// All that the world asks of the story, the goals and the tutorials.
namespace VYR1 {

// Raises that message set, unless the story step has happened.
void tellStory(STORYKEY key, int messageSet);
// The same for a message that ends in a choice. Its step counts as having happened at once.
void tellStoryWithChoice(STORYKEY key, int messageSet);
void reportGoal(int goal);
// Whether the press began on the tutorial's offer: its banner or the bubble over the player's head.
bool pressBeganOnTutorialOffer();
// Opens the tutorial page that the tutorial button offers, and hides the button.
void openOfferedTutorial();
// Closes the tutorial, both terminals, the reward window and the message, and leaves the player locked.
void closeStoryWindows();

}  // namespace VYR1
