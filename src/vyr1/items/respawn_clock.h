#pragma once

#include <string>

namespace VYR1 {

// Counts the five minutes after which a thing of the field comes back. Its start is kept in the settings
// store, so it runs on across scenes and launches; time spent in windows does not count.
class RespawnClock {
 public:
  static constexpr int timesp = 5;  // minutes

  enum class State { Paused, Running, Due };

  explicit RespawnClock(std::string key = {}) : key_(std::move(key)) {}

  // Call it once a frame. A clock that was never started is due.
  State tick();
  // For a thing whose time runs on in windows, in place of `tick`.
  bool due() const;
  // Starts counting now, and saves the settings store.
  void restart();

 private:
  std::string key_;
  int pausedSteps_ = 0;
};

}  // namespace VYR1
