/*
 * Counts the game's steps and converts between calendar dates and seconds since 1970. The step
 * count changes only in `advance`, while `DateTime::now` reads the clock given in the host's setup
 * and falls back to 1970 without one.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/host.h"

namespace {

int64_t currentStep = 0;

std::chrono::year_month_day dateOf(const DateTime& t) { return std::chrono::year(t.year) / t.month / t.day; }

}  // namespace

int64_t Time::step() { return currentStep; }
void Time::advance() { ++currentStep; }

int64_t Time::stepsFor(float seconds) {
  // Without the slack, 0.1f (a hair over a tenth) would take seven steps.
  constexpr double slack = 1e-3, longest = 1e12;
  // Put this way round, the test sends NaN to 0 as well.
  if (!(seconds > 0)) return 0;
  // Half a second gives 29.999, rounded up to 30 steps. The cap keeps a huge or infinite wait
  // within the integer's range.
  return static_cast<int64_t>(std::ceil(std::min(double{seconds} * stepsPerSecond - slack, longest)));
}

DateTime DateTime::now() {
  const auto& clock = Host::setup().localSeconds;
  return fromSeconds(clock ? static_cast<int64_t>(clock()) : 0);
}

DateTime DateTime::fromSeconds(int64_t sinceEpoch) {
  using namespace std::chrono;
  const sys_seconds moment{seconds(sinceEpoch)};
  // Rounds down before 1970 too: -1 falls on 31 December 1969 with 86399 seconds left over, which
  // is 23:59:59.
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const int time = static_cast<int>((moment - midnight).count());
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          time / 3600,
          time / 60 % 60,
          time % 60};
}

bool DateTime::valid() const {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // The ranges are tested first because chrono's month and day cannot hold every int. `ok` then
  // turns down dates such as 31 April.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && dateOf(*this).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

int64_t DateTime::toSeconds() const {
  const int64_t days = std::chrono::sys_days(dateOf(*this)).time_since_epoch().count();
  // One in the morning on 2 January 1970 gives (1 * 24 + 1) * 3600 = 90000.
  return ((days * 24 + hour) * 60 + minute) * 60 + second;
}
