// Plays an episode to one of its endings, by pointer alone and without a window.

#include <fmt/format.h>

#include "app/app.h"
#include "common/save_data.h"
#include "common/save_keys.h"
#include "platform/io/text.h"
#include "playthrough/episodes.h"
#include "vyr2/core/save_key.h"

namespace {

constexpr const char* usage =
    "usage: vyr-playthrough vyr1 ENDING(1-3) | vyr2 ENDING(1-6)  --data-dir DIR [--seed N] [--locale en|ja] "
    "[--shots DIR] [--quit-in SCENE]\n";

// What the command line asks for. The flag picks the second episode, and an empty last scene means
// playing on to the ending.
struct Run {
  bool second = false;
  int ending = 0;
  HarnessOptions options;
  std::filesystem::path shots;
  std::string lastScene;
};

std::optional<Run> readRun(const std::vector<std::string_view>& words) {
  // Words come in pairs, first episode and ending, then option and value, so an odd count means
  // that something lacks its partner.
  if (words.size() < 2 || words.size() % 2 != 0 || (words[0] != "vyr1" && words[0] != "vyr2"))
    return std::nullopt;
  // An ending that is not a number becomes 0, which the range check at the end refuses.
  Run run{words[0] == "vyr2", parseInt(words[1]).value_or(0)};
  for (size_t i = 2; i < words.size(); i += 2) {
    const std::string_view option = words[i], value = words[i + 1];
    if (option == "--data-dir") {
      run.options.dataFolder = value;
    } else if (option == "--shots") {
      run.shots = value;
    } else if (option == "--quit-in") {
      run.lastScene = value;
    } else if (option == "--seed" && parseInt(value)) {
      run.options.seed = *parseInt(value);
    } else if (option == "--locale" && (value == "en" || value == "ja")) {
      run.options.english = value == "en";
    } else {
      return std::nullopt;
    }
  }
  // The first episode has endings 1 to 3 and the second 1 to 6, so "vyr1 4" is refused and "vyr2
  // 4" is taken.
  const bool sound = run.ending >= 1 && run.ending <= (run.second ? 6 : 3) && !run.options.dataFolder.empty();
  return sound ? std::optional(run) : std::nullopt;
}

// As the next launch will find it.
bool recorded(const Run& run) {
  // The reload must come before the lists are read, or they could show an ending that is held in
  // memory but was not written.
  VYR1::SaveData::ReloadSaveData();
  VYR2::SaveData::ReloadSaveData();
  const std::vector<int> endings = run.second
                                       ? VYR2::SaveData::GetList<int>(VYR2::SaveKey::clearEnding)
                                       : VYR1::SaveData::GetList<int>(KeyHelper::getKey(KEY::clearEnding));
  return std::ranges::count(endings, run.ending) > 0;
}

// Gives the last line of the report.
std::string play(Pilot& pilot, const Run& run) {
  // The pilot throws LastSceneReached out of whichever step it was taking, however deep in the
  // episode. That run counts as a success, and its ending is not checked.
  try {
    (run.second ? VYR2::playToEnding : VYR1::playToEnding)(pilot, run.ending);
  } catch (const Pilot::LastSceneReached&) {
    pilot.quit();
    return "quit in " + run.lastScene;
  }
  // Quitting comes before the check of the record, which is meant to see what the closed game left
  // behind.
  pilot.quit();
  // With a scene to quit in, arriving at the ending means that the scene was missed.
  if (!run.lastScene.empty()) throw FatalError(fmt::format("\"{}\" has not come", run.lastScene));
  if (!recorded(run)) throw FatalError(fmt::format("ending {} has not been recorded", run.ending));
  return fmt::format("ending {} is recorded", run.ending);
}

}  // namespace

int main(int count, char** arguments) {
  // Read outside reportingFaults, so that wrong usage prints the help and exits with 2 before any
  // app is built.
  const auto run = readRun({arguments + 1, arguments + count});
  if (!run) {
    std::fputs(usage, stderr);
    return 2;
  }
  return reportingFaults([&] {
    Pilot pilot(run->options, run->shots);
    // Must be set before play, since the pilot compares it with the scene at each step.
    pilot.lastScene = run->lastScene;
    pilot.report(play(pilot, *run));
    return 0;
  });
}
