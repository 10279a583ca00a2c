/*
 * Types lines into a label with typeLine, a fresh label for each case, and checks how far the text
 * has come after each stroke and how often the sound callback ran.
 */
#include "common/typewriter.h"

#include "common/system_script.h"
#include "platform/ui/label.h"
#include "support/game.h"

namespace {

struct Case {
  std::string line;
  bool english;
  std::vector<int> shown;  // at each stroke; -1 is the whole line
  int sounds;
};

TEST(Typewriter, StrikesEachLetterAndPassesOverTags) {
  const Case cases[] = {
      {"あいう", false, {0, 1, -1}, 3},
      {"abc", true, {0, 1, -1}, 2},
      {"あ<color=red>いう</color>えお", false, {0, 2, 3, 3, -1}, 5},
      {"<color=red>あ</color>", false, {1, -1}, 2},
      {"あ", false, {-1}, 1},
      {"", false, {-1}, 1},
  };
  Game game;
  for (const Case& test : cases) {
    SystemScript::language = test.english;
    Ref<Label> label;
    game.stage([&] { label = Scene::create("Desk").add<Label>(); });
    bool animating = false;
    int sounds = 0;
    label->startRoutine(typeLine({label, {}, [&] { ++sounds; }}, test.line, animating));
    // The first entry is read before any waiting. For an empty line the label already shows -1
    // here and animating is false, so the loop below does not run at all.
    std::vector<int> shown{label->visibleCharacters};
    for (int stroke = 0; animating && stroke < 10; ++stroke) {
      game.wait(test.english ? 2 : 3);
      shown.push_back(label->visibleCharacters);
    }
    EXPECT_EQ(shown, test.shown) << test.line;
    EXPECT_EQ(sounds, test.sounds) << test.line;
  }
}

}  // namespace
