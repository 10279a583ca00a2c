/*
 * Runs the delayed calls and then the waiting routines of each step. Both lists tie an entry to
 * its owner through a handle, and an empty handle marks it as finished, cancelled or orphaned.
 * Entries are erased only at the end of a pass, so callbacks may schedule, cancel and stop freely
 * while the loops run.
 */
#include "platform/scene/scheduler.h"

#include "platform/core/clock.h"
#include "platform/scene/object.h"

struct RunningRoutine {
  Routine routine;
  Ref<Component> owner;

  bool running() const { return owner && !routine.handle().done(); }
};

namespace {

struct DelayedCall {
  Ref<const Referable> owner;  // cleared once it has run or is cancelled
  int64_t due;
  Action action;
  std::string name;

  bool is(const Referable& of, std::string_view named) const {
    return owner.get() == &of && (named.empty() || name == named);
  }
};

std::vector<DelayedCall> calls;
std::vector<std::shared_ptr<RunningRoutine>> routines;

void runDueCalls() {
  // Calls scheduled by these actions wait for the next pass, even with no delay.
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    if (calls[i].due > Time::step() || !calls[i].owner) continue;
    // Cleared before the action runs, so that pending no longer counts this call and the action
    // can schedule its successor.
    calls[i].owner = nullptr;
    // Moved out first, as a push to `calls` could reallocate the list under a running action.
    runIfSet(std::move(calls[i].action));
  }
  std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void resumeDueRoutines() {
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& running = *routines[i];
    if (!running.running()) continue;
    int64_t& wakeAt = running.routine.handle().promise().wakeAt;
    if (!running.owner->object().active()) {
      // Pushing the wake step along pauses the wait: due at step 20, a routine whose object is
      // inactive for 4 passes resumes at 24.
      ++wakeAt;
    } else if (wakeAt <= Time::step()) {
      running.routine.handle().resume();
    }
  }
  std::erase_if(routines, [](const auto& running) { return !running->running(); });
}

}  // namespace

void Delay::await_suspend(Routine::Handle handle) const {
  // At step 100, a wait of 30 steps ends at 130, and one of 0 steps at 101.
  handle.promise().wakeAt = Time::step() + std::max<int64_t>(1, Time::stepsFor(seconds));
}

bool RoutineHandle::running() const {
  const auto routine = routine_.lock();
  return routine && routine->running();
}

void RoutineHandle::stop() {
  // Only marks it. The coroutine is destroyed by a later sweep, so a routine can stop itself while
  // it runs.
  if (const auto routine = routine_.lock()) routine->owner = nullptr;
}

void Scheduler::schedule(const Referable& owner, float seconds, Action action, std::string name) {
  calls.push_back({owner, Time::step() + Time::stepsFor(seconds), std::move(action), std::move(name)});
}

void Scheduler::cancel(const Referable& owner, std::string_view name) {
  for (DelayedCall& call : calls) {
    if (call.is(owner, name)) call.owner = nullptr;
  }
}

bool Scheduler::pending(const Referable& owner, std::string_view name) {
  return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.is(owner, name); });
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  const std::shared_ptr<RunningRoutine> running(new RunningRoutine{std::move(routine), owner});
  routines.push_back(running);
  // The routine was created suspended; this runs it up to its first wait before start returns. It
  // is listed already, so stopRoutines can reach it from there.
  running->routine.handle().resume();
  return RoutineHandle(running);
}

void Scheduler::stopRoutines(const Component& owner) {
  for (const auto& running : routines) {
    if (running->owner.get() == &owner) running->owner = nullptr;
  }
}

void Scheduler::step() {
  runDueCalls();
  resumeDueRoutines();
}
