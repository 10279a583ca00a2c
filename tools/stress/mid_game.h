#pragma once

#include "stress/trials.h"

// Fills the trial's folder with a game of its episode that stands at some place and stage of the story, with
// some levels and items. Neighbouring trials share one, which is made only once.
void writeMidGameSave(const Trial& trial, int trialsToOneSave = 1);

// Marks the story as told, so that none of it comes up near the ship.
void quietStory(int episode);
