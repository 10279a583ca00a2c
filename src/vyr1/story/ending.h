#pragma once

namespace VYR1 {

// The numbers are saved.
enum class Ending { Return = 1, Escape = 2, Remain = 3 };

constexpr const char* endingScene = "ending";

// Saves that the run is at this ending, so that the title resumes it if the app is closed.
void saveEndingReached(Ending ending);
// Reduces the save to what a new game may take over: levels, items and totals.
void carryOver(Ending reached);

}  // namespace VYR1
