#include "platform/core/clock.h"
#include "platform/ui/pointer.h"
#include "story_stages.h"

namespace VYR2::Stages {
namespace {

// What a finger that taps through a talk at a point of the field does once the talk is over, which hands
// the field back half a second after its last line.
struct LateTap {
  const char* what;
  int after;  // steps from the closing press to the next one
  int held;   // steps that the press lasts
  bool walks;
};

const int pace = static_cast<int>(Time::stepsFor(Pointer::tapPace));

class TalkEnd : public testing::TestWithParam<LateTap> {};

INSTANTIATE_TEST_SUITE_P(Taps, TalkEnd,
                         testing::Values(LateTap{"a press begun a moment late and held", 12, 60, false},
                                         LateTap{"a tap once the finger has paused", pace + 6, 6, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_P(TalkEnd, WalksThePlayerOnlyByATapMeantForTheField) {
  const LateTap& tap = GetParam();
  SCOPED_TRACE(tap.what);
  StoryGame game(repaired);
  game.enter(BaseCamp, 4);
  game.waitSeconds(1);
  game.tapOn("gilbertAtShip");
  ASSERT_TRUE(game.waitFor([] { return StoryGame::interpreter().speaking(); }, 120));
  const Vec2 field{150, 400};
  for (int taps = 0; StoryGame::interpreter().speaking() && taps < 60; ++taps) {
    game.tap(field);
    game.wait(5);
  }
  ASSERT_FALSE(StoryGame::interpreter().speaking());
  const float before = game.player().object().x();
  game.wait(tap.after - 6);
  game.press(field);
  game.wait(tap.held);
  game.release();
  game.wait(60);
  EXPECT_EQ(GameManager::gameState, GameState::Main);
  EXPECT_EQ(game.player().object().x() != before, tap.walks);
}

}  // namespace
}  // namespace VYR2::Stages
