/*
 * Starts a story from chosen flags and plays its script to the end, answering choices in order and
 * tapping lines and records away. Each step looks at the interpreter's present state and does the
 * one thing it waits for, while captions and spoken lines are gathered in the transcript. Pictures
 * are left along the way if a folder is set.
 */
#include "support/vyr2_story_game.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/save_data.h"
#include "platform/ui/label.h"
#include "vyr2/core/save_key.h"

namespace VYR2 {
namespace {

constexpr Vec2 emptySpot{569, 400};
constexpr int longestScript = 60 * 240;

bool scriptRuns() {
  return GameManager::gameState == GameState::Event || GameManager::gameState == GameState::Ending;
}

}  // namespace

StoryGame::StoryGame(const Flags& flags, Buddy buddy) {
  for (EventFlagList flag : flags) EventFlag::Set(flag, true);
  for (TutorialKind kind : enumValues<TutorialKind>()) SaveData::SetBool(enumName(kind), true);
  SaveData::SetInt(SaveKey::followBuddy, static_cast<int>(buddy));
}

Flags StoryGame::flagsOn() {
  // Starts from every flag and drops those that are not set.
  Flags flags = enumValues<EventFlagList>();
  std::erase_if(flags, [](EventFlagList flag) { return !EventManager::CheckFlag(flag); });
  return flags;
}

bool StoryGame::playOut(std::vector<int> answers) {
  if (!waitFor(scriptRuns, 90)) return false;
  const std::string scene = Scene::name();
  auto answer = answers.begin();
  for (int steps = 0; steps < longestScript; ++steps) {
    // Succeeds only if each answer was used: two answers for a script that asks once give false,
    // as does a choice with no answer left.
    if (Scene::name() != scene || !scriptRuns()) return answer == answers.end();
    readCaption();
    if (interpreter().choosing()) {
      if (answer == answers.end()) return false;
      leavePicture();
      tap("Choice", *answer++);
    } else if (interpreter().speaking()) {
      readLine();
    } else if (control("CloseRecordTextButton")) {
      tap("CloseRecordTextButton");
    }
    wait(1);
  }
  return false;
}

void StoryGame::readLine() {
  // The line is read once it has been typed out, so the transcript gets it whole.
  waitFor([] { return !interpreter().typing(); });
  transcript_ += interpreter().quoteText->text + "\n";
  leavePicture();
  tap(emptySpot);
}

void StoryGame::readCaption() {
  const Label& caption = *interpreter().textEffectText;
  // Skips a caption still fading, and one that the transcript already ends with, as the same
  // caption is seen again on each step while it stays.
  if (caption.color.a < 1 || transcript_.ends_with(caption.text) || caption.text.empty()) return;
  transcript_ += caption.text;
  leavePicture();
}

void StoryGame::leavePicture() {
  const char* folder = std::getenv("VYR_STORY_SHOTS");
  if (!folder) return;
  std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  // The name of a parameterised test holds a slash, which would name a folder: "Plays/3" gives
  // "Plays_3_01.png" for its first picture.
  std::ranges::replace(test, '/', '_');
  shot(fmt::format("{}/{}_{:02}.png", folder, test, ++pictures_));
}

void StoryGame::tapOn(const std::string& prop) {
  constexpr float armsLength = 1.2f, chestHeight = 1;
  const Vec2 at = interpreter().cast.at(prop)->position().xy();
  // Stops 1.2 short of the prop on the side he comes from: for a prop at 10, at 8.8 from the left
  // and 11.2 from the right.
  walkTo(at.x + (player().object().x() < at.x ? -armsLength : armsLength));
  tap(onScreen(at + Vec2{0, chestHeight}));
}

}  // namespace VYR2
