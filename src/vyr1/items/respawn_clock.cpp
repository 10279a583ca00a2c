/*
 * Keeps a start time in the settings store as six numbers joined by slashes and compares it with
 * the present time. While the field is paused, `tick` only counts steps; the first tick after the
 * pause moves the stored start later by the whole seconds counted, so the wait grows by the length
 * of the pause. `restart` writes a new start, and `due` reads it without looking at the paused
 * steps.
 */
#include "vyr1/items/respawn_clock.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/io/preferences.h"
#include "platform/io/text.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

bool fieldIsPaused() {
  return move::movemode == MoveMode::Locked || move::movemode == MoveMode::Dying ||
         buggyMode() == BuggyMode::Locked;
}

// A text that is no date counts as no clock, so that the thing comes back.
std::optional<DateTime> readClock(const std::string& key) {
  const std::string text = Preferences::getString(key);
  std::vector<int> n;
  for (const std::string_view part : splitText(text, '/')) n.push_back(parseInt(part).value_or(-1));
  if (n.size() != 6) return std::nullopt;
  const DateTime time{n[0], n[1], n[2], n[3], n[4], n[5]};
  return time.valid() ? std::optional(time) : std::nullopt;
}

void writeClock(const std::string& key, const DateTime& t) {
  Preferences::setString(
      key, fmt::format("{}/{}/{}/{}/{}/{}", t.year, t.month, t.day, t.hour, t.minute, t.second));
  Preferences::save();
}

}  // namespace

RespawnClock::State RespawnClock::tick() {
  if (fieldIsPaused()) {
    ++pausedSteps_;
    return State::Paused;
  }
  // The clock holds whole seconds; the rest is carried over to the next pause.
  const int menuopentime = pausedSteps_ / Time::stepsPerSecond;
  // At 60 steps a second, 150 paused steps would move the start by 2 seconds and leave 30 here.
  pausedSteps_ %= Time::stepsPerSecond;
  if (menuopentime > 0) {
    if (const std::optional<DateTime> start = readClock(key_))
      writeClock(key_, start->plusSeconds(menuopentime));
  }
  return due() ? State::Due : State::Running;
}

bool RespawnClock::due() const {
  const std::optional<DateTime> start = readClock(key_);
  return !start || DateTime::now().secondsSince(*start) >= timesp * 60;
}

void RespawnClock::restart() {
  // Steps paused before the new start must not push it later.
  pausedSteps_ = 0;
  writeClock(key_, DateTime::now());
}

}  // namespace VYR1
