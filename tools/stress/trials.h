#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>

#include "platform/scene/object.h"

namespace fs = std::filesystem;

// One try of a kind. All that it does follows from its number, so a failed one can be run again alone.
struct Trial {
  int number = 0;
  fs::path folder;  // its data folder, which does not exist yet

  int episode() const { return 1 + number % 2; }
};

struct Plan {
  int size = 0;
  int first = 0;  // the number of the first trial
  bool onlyOne = false;
  int jobs = 1;
  fs::path folder;  // kept, with the data of the failed trials, if there are any
};

// Runs each trial in a process of its own, and gives the number of those that threw or died.
int runTrials(const Plan& plan, int count, const std::function<void(const Trial&)>& run);

// The game's state is static, so each launch needs a new process. One that hangs is ended.
pid_t startLaunch(const Action& play);
// Waits for the launch, and throws if it has failed.
void launch(const Action& play);

void require(bool holds, const std::string& otherwise);

// A figure that is shared with every process started after it was made.
using Figure = std::atomic<int64_t>;
Figure& newFigure();

// The files of a data folder, by name.
using Contents = std::map<std::string, std::string>;
Contents contentsOf(const fs::path& folder);
void writeContents(const fs::path& folder, const Contents& files);
