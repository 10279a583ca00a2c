#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

// A method that waits: `Routine Blink() { hide(); co_await Delay{0.5f}; show(); }`, begun with
// `startRoutine(Blink())`. Take parameters by value, and await only plain values or named locals.
class Routine {
 public:
  struct promise_type {
    int64_t wakeAt = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Waits at least one step: `Delay{}` and `Delay{0.01f}` resume in the next.
struct Delay {
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const {}
};

struct RunningRoutine;

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool running() const;
  void stop();

 private:
  std::weak_ptr<RunningRoutine> routine_;
};
