#include "platform/core/clock.h"
#include "story_game.h"
#include "vyr1/items/item_menu.h"
#include "vyr1/story/window_closing.h"
#include "vyr1/world/map.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

// What a finger that taps through a message at a point of the field does once the message is over.
struct LateTap {
  const char* what;
  int after;  // steps from the closing press to the next one; none if negative
  int held;   // steps that the press lasts
  bool walks;
};

class MessageEnd : public testing::TestWithParam<LateTap> {};

INSTANTIATE_TEST_SUITE_P(Taps, MessageEnd,
                         testing::Values(LateTap{"the closing press, held on", -1, 60, false},
                                         LateTap{"a tap a moment late", 12, 6, false},
                                         LateTap{"a press begun a moment late and held", 12, 60, false},
                                         LateTap{"a tap once the player has read the end", 36, 6, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_P(MessageEnd, WalksThePlayerOnlyByATapMeantForTheField) {
  const LateTap& tap = GetParam();
  SCOPED_TRACE(tap.what);
  StoryGame game({STORYKEY::firstLookBuggy});
  game.standIn("main_a1", 5);
  tellStory(STORYKEY::firstLookBuggy, 18);
  ASSERT_TRUE(game.awaitMessage());
  const Vec2 field{900, 400};
  for (int taps = 0; taps < 20; ++taps) {
    game.press(field);
    if (!StoryGame::speaking()) break;
    game.release();
    game.wait(6);
  }
  ASSERT_FALSE(StoryGame::speaking());
  const float before = StoryGame::x();
  if (tap.after >= 0) {
    game.release();
    game.wait(tap.after - 1);
    game.press(field);
  }
  game.wait(tap.held);
  game.release();
  game.wait(60);
  EXPECT_EQ(StoryGame::x() != before, tap.walks);
}

// A finger that closes a window with a double tap: the second lands on what lay under the close button,
// such as the menu button under the big map's, which would open another window.
TEST(WindowClose, LeavesASecondTapOnItsButtonOffWhatLayUnderItButNotATapElsewhere) {
  StoryGame game;
  game.standIn("main_a1", 5);
  const struct {
    const char* window;
    std::function<void()> open;
    const char* close;
  } cases[] = {
      {"the big map", [] { map::instance->activeMap(); }, "close"},
      {"the menu", [] { Scene::find<itembtn>("MainCanvas")->itemlistshow(); }, "close"},
  };
  for (const auto& [window, open, close] : cases) {
    open();
    game.wait(30);
    const Vec2 closedAt = game.control(close)->tapPoint;
    game.tap(closedAt);
    game.wait(Time::stepsFor(0.2f));
    game.tap(closedAt);
    game.wait(30);
    EXPECT_FALSE(windowCovers()) << window;
    dismissMenu();
    dismissBigMap();
    releasePlayer();
    game.wait(30);
  }
  Scene::find<itembtn>("MainCanvas")->itemlistshow();
  game.wait(30);
  game.tap("close");
  game.tap("menubtn");
  EXPECT_TRUE(Scene::find<itembtn>("MainCanvas")->isOpen());
}

TEST(Vyr1Map, OpensFromTheMinimapOnlyForAPressThatBeganOnIt) {
  StoryGame game;
  game.standIn("main_a1", 5);
  const Vec2 minimap = game.control("minimap_bgLine")->tapPoint;
  game.press({600, 400});
  for (int step = 0; step < 20; ++step) {
    game.move(Vec2{600, 400} + (minimap - Vec2{600, 400}) * (step / 19.f));
    game.wait(1);
  }
  game.wait(10);
  game.release();
  EXPECT_FALSE(windowCovers());
  game.wait(30);
  game.tap(minimap);
  EXPECT_TRUE(windowCovers());
}

}  // namespace
}  // namespace VYR1
