#include "platform/scene/component.h"

#include "platform/core/host.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

void failOnEmptyRef() { throw FatalError("internal error: an empty handle was used"); }

// Reached only by components without a frame handler, which are then no longer visited.
void Component::update() { wantsFrames_ = false; }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  Lifecycle::refresh(*this);
}

void Component::remove() { Lifecycle::doom(*this); }

void Component::after(float seconds, Action action, std::string name) {
  Scheduler::schedule(*this, seconds, std::move(action), std::move(name));
}

void Component::invoke(const std::string& name, float seconds) {
  after(
      seconds, [this, name] { call(name); }, name);
}

void Component::cancelCalls(std::string_view name) { Scheduler::cancel(*this, name); }
bool Component::callPending(std::string_view name) const { return Scheduler::pending(*this, name); }

RoutineHandle Component::startRoutine(Routine routine) { return Scheduler::start(*this, std::move(routine)); }
void Component::stopRoutines() { Scheduler::stopRoutines(*this); }

void Component::expose(std::string name, Action method) {
  methods_.emplace_back(std::move(name), std::move(method));
}

bool Component::exposes(std::string_view name) const {
  return std::ranges::any_of(methods_, [&](const auto& method) { return method.first == name; });
}

bool Component::call(std::string_view name) {
  for (const auto& [methodName, method] : methods_) {
    if (methodName != name) continue;
    runIfSet(method);
    return true;
  }
  return false;
}
