/*
 * Drives the game from outside: `step` moves the clock on and runs the phases in a fixed order,
 * beginning with input and ending with a change of scene.
 */
#include "platform/engine.h"

#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/io/preferences.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/shape.h"
#include "platform/ui/control.h"

void Engine::step() {
  Time::advance();
  for (void (*phase)() :
       {InputFeed::step, Lifecycle::runStarts, Contacts::step, UiEvents::step, Lifecycle::runFrameHandlers,
        Scheduler::step, Animator::stepAll, Tween::stepAll, Lifecycle::destroyDoomed, Scene::changeIfAsked}) {
    phase();
    // Done after each phase, so that the next one finds nothing still waiting to be woken.
    Lifecycle::wakeAdded();
  }
}

void Engine::quit() {
  Lifecycle::quit();
  // Comes after the quit handlers, so that their changes are saved too.
  Preferences::saveIfChanged();
}

void Engine::shutDown() { Lifecycle::freeEverything(); }
