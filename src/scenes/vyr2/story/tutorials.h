#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class TutorialManager;

// The manager and its window, on a canvas of their own.
Ref<TutorialManager> buildTutorials();
// What announces a tutorial in the field: a fading banner, and a button that stays until it is read.
void addTutorialAlert(Object& canvas, Ref<TutorialManager> manager);
// The button that floats `distance` behind an actor, whose `body` turns with him. Starts hidden.
Object& addTutorialBubble(Object& actor, Object& body, float distance, Ref<TutorialManager> manager);

}  // namespace VYR2
