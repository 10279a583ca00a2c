#pragma once

#include "platform/scene/component.h"

// Keeps the delayed calls and the routines. For the engine's own use.
namespace Scheduler {

void schedule(const Referable& owner, float seconds, Action action, std::string name = {});
// An empty name stands for all.
void cancel(const Referable& owner, std::string_view name);
bool pending(const Referable& owner, std::string_view name);

RoutineHandle start(Component& owner, Routine routine);
void stopRoutines(const Component& owner);

void step();

}  // namespace Scheduler
