#include "playthrough/episodes.h"

void VYR1::playToEnding(Pilot& pilot, int) { pilot.giveUp("there is no route yet"); }
