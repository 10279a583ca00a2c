/*
 * Holds every story script to the scene that it plays in, then makes sure that the check itself
 * catches faults. Both tests load a scene into a StoryGame first, because scriptFaults judges a
 * book against the interpreter of the scene at hand. The first goes through the books of four
 * folders, and the second through one-line scripts that each carry a single fault.
 */
#include "script_check.h"

#include <fmt/format.h>

#include "support/vyr2_story_game.h"

namespace VYR2 {
namespace {

TEST(ScriptContent, EveryScriptFitsItsScene) {
  StoryGame game;
  for (const auto& [folder, scene] : {std::pair{"main", "Main_VYR2"},
                                      {"opening", "OpeningScene_VYR2"},
                                      {"prologue", "PrologueScene_VYR2"},
                                      {"ending", "EndingScene_VYR2"}}) {
    game.loadScene(scene);
    // ADD_FAILURE does not end the test, so one run lists the faults of all four scenes.
    for (const std::string& fault : scriptFaults(ScriptBook::named(folder), game.interpreter()))
      ADD_FAILURE() << fault;
  }
}

// A fault shows either as an exception while the book is read or as a line from scriptFaults. Both
// come back as text, and an accepted script gives an empty string. The caller must have loaded a
// scene.
std::string refusalOf(const std::string& steps) {
  try {
    // The steps stand on the first line, after the script's key, so each complaint should begin
    // with test.yaml:1.
    const ScriptBook book({Content::parse("test: " + steps, "test.yaml")});
    return fmt::format("{}", fmt::join(scriptFaults(book, StoryGame::interpreter()), "\n"));
  } catch (const std::exception& error) {
    return error.what();
  }
}

TEST(ScriptContent, AFaultyScriptIsRefusedWithItsPlace) {
  const std::string say = "{say: Anik, ja: あ, en: a}", choice = "{select: [{title: a, then: [wait: 1]}]}";
  const std::pair<std::string, std::string> cases[] = {
      {"[set: NO_SUCH_FLAG]", "NO_SUCH_FLAG"},
      {"[branch: [{if: [not DEAD_NOBODY], then: []}]]", "DEAD_NOBODY"},
      {"[{say: Nobody, ja: あ, en: a}]", "no speaker"},
      {"[play: nothing]", "no script"},
      {"[include: test]", "hold itself"},
      {"[{wait: 1, time: 2}]", "takes no"},
      {"[show: unicorn]", "unknown object"},
      {"[{call: Dance, of: player}]", "unknown method"},
      {"[{animate: meeting, trigger: dance}]", "unknown parameter"},
      {"[scene: Nowhere]", "unknown scene"},
      {"[{say: Anik, ja: あ, en: 'a\\nb\\nc'}]", "does not fit"},
      {"[{say: Anik, ja: <color=red>あ, en: a}]", "left open"},
      {"[set: FIND_ANIK, " + choice + "]", "choice after a write"},
      {"[set: FIND_ANIK, wait: 1, set: DEAD_ANIK]", "writes apart"},
      {"[branch: [{resume: true, then: [" + choice + "]}], wait: 1]", "second continuation"},
      {"[" + say + ", branch: [{if: [DEAD_ANIK], then: [wait: 1]}]]", "window open"},
  };
  StoryGame game;
  game.loadScene("Main_VYR2");
  for (const auto& [steps, complaint] : cases) {
    const std::string refusal = refusalOf(steps);
    // An empty refusal fails here too, so a script that was wrongly accepted is reported along
    // with its steps.
    EXPECT_TRUE(refusal.find(complaint) != std::string::npos && refusal.starts_with("test.yaml:1"))
        << steps << "\n"
        << refusal;
  }
}

}  // namespace
}  // namespace VYR2
