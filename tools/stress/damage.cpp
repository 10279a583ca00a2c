// Damaged saves, each loaded and played on.
#include <fmt/format.h>

#include "platform/io/key_value_file.h"
#include "stress/kinds.h"
#include "stress/mid_game.h"
#include "stress/vandal.h"
#include "stress/visitor.h"

namespace {

constexpr int trialsToOneSave = 25, playedSteps = 600;
// Drawing costs more than all the rest of a trial.
constexpr int trialsToOneDrawing = 5;

Contents damaged(Contents files, const Trial& trial) {
  // Both are seeded with the trial's number, so a trial run again does the same damage.
  Vandal vandal(trial.number);
  RandomSource random(trial.number);
  const std::string_view mainFile = trial.episode() == 1 ? "savedata.json" : "savedataVYR2.json";
  for (auto& [name, text] : files) {
    // The main save is damaged in every trial, another file only when the draw gives 0.
    if (name.ends_with(mainFile) || random.range(0, 4) == 0) text = vandal.damageFile(text);
  }
  return files;
}

void playOn(const Trial& trial) {
  Visitor game(trial);
  game.resume();
  // Trials 0, 5, 10 and so on roam, the others monkey.
  trial.number % trialsToOneDrawing == 0 ? game.roam(playedSteps) : game.monkey(playedSteps);
  game.findWayBack();
  game.quit();
}

bool holds(const Contents& files, const std::string& text) {
  // Compares contents alone, so a file kept under another name counts as held.
  return std::ranges::any_of(files, [&](const auto& file) { return file.second == text; });
}

}  // namespace

int stressByDamage(const Plan& plan) {
  Figure& unreadable = newFigure();
  const int failures = runTrials(plan, plan.size, [&](const Trial& trial) {
    writeMidGameSave(trial, trialsToOneSave);
    const Contents before = damaged(contentsOf(trial.folder), trial);
    writeContents(trial.folder, before);
    // Keeps a copy of what the game was given, as playing on may change the folder.
    writeContents(trial.folder / "as-damaged", before);
    launch([&] { playOn(trial); });
    const Contents after = contentsOf(trial.folder);
    for (const auto& [name, text] : before) {
      // A readable file may be rewritten in play; one that cannot be read must survive with its
      // contents unchanged.
      if (KeyValueFile::readable(text)) continue;
      require(holds(after, text), name + " could not be read, and has been overwritten");
      ++unreadable;
    }
  });
  fmt::print("{} damaged saves; {} files of them were unreadable and were kept\n", plan.size,
             unreadable.load());
  return failures;
}
