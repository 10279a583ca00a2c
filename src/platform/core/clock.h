#pragma once

#include <cstdint>
#include <optional>

namespace Time {

constexpr int stepsPerSecond = 60;
// The length of every step, whatever the display does.
constexpr float delta = 1.f / stepsPerSecond;

// Steps since the program started.
int64_t step();
inline double seconds() { return static_cast<double>(step()) / stepsPerSecond; }
// The number of whole steps that a wait of this length takes.
int64_t stepsFor(float seconds);
void advance();

}  // namespace Time

// A local date and time of day, to the second.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  static DateTime now();
  static DateTime fromSeconds(int64_t sinceEpoch);
  // Whether such a moment exists, in the years 1 to 9999. Check what comes from a save file.
  bool valid() const;
  int64_t toSeconds() const;
  DateTime plusSeconds(int64_t seconds) const { return fromSeconds(toSeconds() + seconds); }
  int64_t secondsSince(const DateTime& earlier) const { return toSeconds() - earlier.toSeconds(); }
  bool operator==(const DateTime&) const = default;
};
