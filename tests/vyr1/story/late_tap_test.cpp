#include "platform/core/clock.h"
#include "platform/ui/pointer.h"
#include "story_game.h"
#include "vyr1/items/item_menu.h"
#include "vyr1/items/vein.h"
#include "vyr1/story/message.h"
#include "vyr1/story/message_list.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/window_closing.h"
#include "vyr1/world/map.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

const int pace = static_cast<int>(Time::stepsFor(Pointer::tapPace));

// What a finger that taps through a message at a point of the field does once the message is over.
struct LateTap {
  const char* what;
  int after;  // steps from the closing press to the next one; none if negative
  int held;   // steps that the press lasts
  bool walks;
  Vec2 elsewhere{};  // from the point where it tapped through the lines
};

class MessageEnd : public testing::TestWithParam<LateTap> {};

INSTANTIATE_TEST_SUITE_P(Taps, MessageEnd,
                         testing::Values(LateTap{"the closing press, held on", -1, 60, false},
                                         LateTap{"a tap a moment late", pace / 3, 6, false},
                                         LateTap{"a press begun a moment late and held", pace / 3, 60, false},
                                         LateTap{"a tap once the player has read the end", pace + 6, 6, true},
                                         LateTap{
                                             "a tap a moment late elsewhere", pace / 3, 6, true, {-300, 0}}),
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
    game.press(field + tap.elsewhere);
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
    game.wait(pace / 3);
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

// The finger that closed a window taps once more where it tapped; a tap on another control a moment later
// is the player's next wish: the menu, which no window's close lies over.
TEST(WindowClose, ATapOnAnotherControlAMomentLaterAnswersAtOnce) {
  StoryGame game;
  game.standIn("main_a1", 5);
  const Vec2 field{900, 400};
  const auto tapClose = [&](const char* close) {  // gives where it was tapped
    game.waitFor([&] { return game.control(close).has_value(); }, 300);
    const Vec2 at = game.control(close)->tapPoint;
    game.tap(at);
    return at;
  };
  const struct {
    const char* window;
    std::function<void()> open;
    std::function<Vec2()> close;  // where it was tapped
  } cases[] = {
      {"a story line", [] { Message::instance->setMessage(MessageList::lines(MessageSet::arrival)); },
       [&] {
         for (int taps = 0; StoryGame::speaking() && taps < 20; ++taps) {
           game.tap(field);
           game.wait(6);
         }
         return field;
       }},
      {"the big map", [] { map::instance->activeMap(); }, [&] { return tapClose("close"); }},
      {"the own terminal", [] { tanmatu::instance->self(); }, [&] { return tapClose("selfClose"); }},
  };
  for (const auto& [window, open, close] : cases) {
    open();
    game.wait(30);
    const Vec2 closedAt = close();
    ASSERT_FALSE(windowCovers()) << window;
    const Vec2 menu = game.control("menubtn")->tapPoint;
    game.wait(pace / 3);
    // Farther than a fingertip from the close: else it would be the closing finger tapping on.
    ASSERT_GT((menu - closedAt).length(), 48) << window << ": its close lies over the menu button";
    game.tap(menu);
    EXPECT_TRUE(windowCovers()) << window;
    dismissMenu();
    dismissBigMap();
    releasePlayer();
    game.wait(2 * pace);
  }
}

// The next wishes that players made at once and found swallowed: Dig held just after the terminal closed,
// and the menu's Tools tab tapped as the menu came up just after a story line.
TEST(WindowClose, TheNextWishAMomentLaterIsAnswered) {
  StoryGame game;
  game.standIn("main_a1", 11);  // beside the vein at 12
  ASSERT_TRUE(game.waitFor([&] { return game.control("pickelBtnDown").has_value(); }, 120));
  tanmatu::instance->self();
  ASSERT_TRUE(game.waitFor([&] { return game.control("selfClose").has_value(); }, 300));
  game.tap(game.control("selfClose")->tapPoint);
  ASSERT_FALSE(windowCovers());
  game.wait(20);
  game.hold("pickelBtnDown", 65);
  EXPECT_EQ(Scene::find<koumyaku>("a1_Vo1")->maxhori, 3) << "Dig held after the terminal";

  Message::instance->setMessage(MessageList::lines(MessageSet::arrival));
  game.wait(30);
  for (int taps = 0; StoryGame::speaking() && taps < 20; ++taps) {
    game.tap(Vec2{900, 400});
    game.wait(6);
  }
  game.wait(pace / 3);
  game.tap("menubtn");
  game.wait(pace / 3);
  game.tap("act1");
  game.wait(10);
  const itembtn& menu = *Scene::find<itembtn>("MainCanvas");
  ASSERT_TRUE(menu.isOpen());
  EXPECT_TRUE(menu.other->activeSelf()) << "the Tools tab";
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
