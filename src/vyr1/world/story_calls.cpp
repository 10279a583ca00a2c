#include "vyr1/world/story_calls.h"

namespace VYR1 {

void tellStory(STORYKEY, int) {}
void tellStoryWithChoice(STORYKEY, int) {}
void reportGoal(int) {}
void openOfferedTutorial() {}
void closeStoryWindows() {}

}  // namespace VYR1
