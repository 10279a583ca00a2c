#include <gmock/gmock.h>

#include "common/system_script.h"
#include "platform/motion/animator.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "platform/ui/pointer.h"
#include "story_game.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/story/goal_banner.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"

namespace VYR1 {
namespace {

constexpr const char* banner = "visibleGoalList";

std::vector<std::string> namesOf(const std::vector<VisibleControl>& controls) {
  std::vector<std::string> names;
  for (const VisibleControl& control : controls) {
    if (control.name != banner) names.push_back(control.name);
  }
  return names;
}

// Every control that showed before the banner still shows whole, and none meets the banner.
void expectNothingHidden(StoryGame& game, const std::string& state) {
  const std::vector<std::string> before = namesOf(game.look().controls);
  Goal::instance->visibleAlert(tanmatu::goalList.front().id);
  ASSERT_TRUE(game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Shown; }, 360)) << state;
  EXPECT_EQ(namesOf(game.look().controls), before) << state;
  EXPECT_THAT(game.controlsMeeting(banner), testing::IsEmpty()) << state;
}

TEST(Vyr1GoalBanner, HidesNoControlWhereverItShows) {
  StoryGame game;
  const struct {
    const char* state;
    std::function<void()> enter;
  } cases[] = {
      {"walking, with a tutorial on offer",
       [&] {
         game.standIn("main_a4", 40);
         SaveData::SetList(keyOf(KEY::tutorialVisible), std::vector<int>{});
         alertToTutorial(ItemTutorial::Radar);
       }},
      {"riding", [&] { game.rideIn("main_a9", 46); }},
  };
  for (const auto& [state, enter] : cases) {
    enter();
    game.wait(60);
    expectNothingHidden(game, state);
  }
  for (const auto mode :
       {characterset::Mode::Upgrade, characterset::Mode::Processing, characterset::Mode::Warehouse}) {
    characterset::mode = mode;
    game.loadScene(characterset::sceneName);
    game.wait(60);
    if (game.control("closeTutorial")) game.tap("closeTutorial");  // the first visit's page
    expectNothingHidden(game, fmt::format("in the ship, mode {}", int(mode)));
  }
}

bool bannerOut() { return Goal::instance->alert->localPosition.y < Goal::instance->_alertStartPos; }

// Steps the game, and fails at the first step where the banner is out while `taken` holds.
void expectOutOnlyWhenFree(StoryGame& game, int steps, const std::function<bool()>& taken,
                           const char* state) {
  for (int step = 0; step < steps; ++step) {
    game.wait(1);
    ASSERT_FALSE(taken() && bannerOut()) << state << ", step " << step;
  }
}

TEST(Vyr1GoalBanner, AGoalClearedBehindAWindowShowsOnceItClosesAndAShownOneComesBack) {
  StoryGame game;
  const auto always = [] { return true; };
  const struct {
    const char *window, *open, *close;
  } cases[] = {{"the menu", "menubtn", "menubtn"},
               {"the map", "minimap_bgLine", "close"},
               {"the own terminal", "", "selfClose"}};
  for (const auto& [window, open, close] : cases) {
    game.standIn("main_a1", -4);
    game.wait(60);
    const auto openWindow = [&] { *open ? game.tap(open) : tanmatu::instance->self(); };
    openWindow();
    game.wait(30);
    const goaldata& goal = tanmatu::goalList.at(1);
    Goal::instance->visibleAlert(goal.id);
    expectOutOnlyWhenFree(game, 300, always, window);
    game.tap(close);
    ASSERT_TRUE(game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Shown; }, 120)) << window;
    EXPECT_EQ(Goal::instance->title->text, goal.title) << window;

    game.waitSeconds(Pointer::tapPace);  // not the finger that closed it, tapping once more
    openWindow();
    ASSERT_TRUE(game.waitFor([] { return !bannerOut(); }, 120)) << window;
    expectOutOnlyWhenFree(game, 300, always, window);
    game.tap(close);
    EXPECT_TRUE(game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Shown; }, 120)) << window;
  }
}

TEST(Vyr1GoalBanner, WaitsWhileTheTutorialsLargeTitlePassesWhicheverCameFirst) {
  StoryGame game;
  const auto titleShows = [] { return Tutorial::instance->AlertText->tint.a > 0; };
  for (const bool goalFirst : {true, false}) {
    game.standIn("main_a4", 40);
    game.wait(300);
    const auto clearGoal = [] { Goal::instance->visibleAlert(tanmatu::goalList.front().id); };
    if (goalFirst) clearGoal();
    Tutorial::instance->setAlert("Radar");
    if (!goalFirst) clearGoal();
    expectOutOnlyWhenFree(game, 180, titleShows, goalFirst ? "goal first" : "tutorial first");
    EXPECT_TRUE(game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Shown; }, 240))
        << goalFirst;
  }
}

// The tutorial's offer answers at its middle and near each corner, and so lies whole over the banner.
bool offerOnTop() {
  const Object& offer = Tutorial::instance->alert->object();
  const Rect box = onScreen(offer, offer.rect());
  return std::ranges::all_of(
      std::initializer_list<Vec2>{{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.9f}}, [&](Vec2 share) {
        const Control* top = controlAt({box.x + box.w * share.x, Screen::height - box.y - box.h * share.y});
        return top && &top->object() == &offer;
      });
}

TEST(Vyr1GoalBanner, ComesDownFromBehindTheTutorialsOffer) {
  StoryGame game;
  game.standIn("main_a4", 40);
  SaveData::SetList(keyOf(KEY::tutorialVisible), std::vector<int>{});
  alertToTutorial(ItemTutorial::Radar);
  ASSERT_TRUE(game.waitFor([] { return !Tutorial::instance->titlePasses(); }, 600));
  game.wait(60);
  Goal::instance->visibleAlert(tanmatu::goalList.front().id);
  for (int step = 0; Goal::instance->_alertmode != Goal::Mode::Shown; ++step) {
    ASSERT_LT(step, 120);
    ASSERT_TRUE(offerOnTop()) << "step " << step;
    game.wait(1);
  }
}

bool atRest() { return Goal::instance->_alertmode == Goal::Mode::Shown; }

// As a player taps through a story message, the banner that waited for it comes down under the finger.
// The player who sees it come taps it at once: that first tap is his wish, though it is still arriving.
TEST(Vyr1GoalBanner, TheFirstTapOnItOpensTheTerminalThoughItIsStillArriving) {
  StoryGame game;
  game.standIn("main_a1", 5);
  Goal::instance->visibleAlert(tanmatu::goalList.front().id);
  ASSERT_TRUE(game.waitFor(atRest));
  const Vec2 middle = game.control(banner).value().box.centre();
  ASSERT_TRUE(game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Hidden; }, 600));
  Goal::instance->visibleAlert(tanmatu::goalList.front().id);
  ASSERT_TRUE(
      game.waitFor([&] { return game.control(banner) && game.control(banner)->box.contains(middle); }));
  ASSERT_EQ(Goal::instance->_alertmode, Goal::Mode::SlidingIn);
  game.tap(middle);
  EXPECT_TRUE(tanmatu::instance->selfflag);
}

// A finger that taps on through a story's lines at its own pace goes on a few taps past the last, where
// the banner of the goal that the story cleared comes down; once it has paused, a tap opens the terminal.
TEST(Vyr1GoalBanner, AnswersNoTapOfAFingerStillTappingOnFromTheStorysLines) {
  for (const int period : {20, 30, 40}) {
    SCOPED_TRACE(fmt::format("a tap every {} steps", period));
    StoryGame game({STORYKEY::firstLookBuggy});
    SaveData::Remove(keyOf(KEY::goalclearedlist));
    game.standIn("main_a1", 5);
    Goal::instance->visibleAlert(tanmatu::goalList.front().id);
    ASSERT_TRUE(game.waitFor(atRest));
    const Vec2 middle = game.control(banner).value().box.centre();
    ASSERT_TRUE(game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Hidden; }, 600));

    tellStory(STORYKEY::firstLookBuggy, 18);
    ASSERT_TRUE(game.awaitMessage());
    int tapsPast = 0;
    for (int taps = 0; taps < 100 && tapsPast < 4; ++taps) {
      tapsPast += !StoryGame::speaking();
      game.tap(middle);
      game.wait(period - 3);
    }
    ASSERT_FALSE(tanmatu::instance->selfflag);
    ASSERT_TRUE(atRest());
    game.waitSeconds(Pointer::tapPace);
    game.tap(middle);
    EXPECT_TRUE(tanmatu::instance->selfflag);
  }
}

TEST(Vyr1GoalBanner, FitsEveryGoalInBothLanguagesInTheFieldAndBesideTheShipsWindow) {
  StoryGame game;
  for (const bool inShip : {false, true}) {
    for (const int language : {SystemScript::Japanese, SystemScript::English}) {
      // The goals' texts are read in the language of the scene's start.
      SystemScript::language = language;
      characterset::mode = characterset::Mode::Upgrade;
      inShip ? game.loadScene(characterset::sceneName) : game.standIn("main_a4", 40);
      for (const goaldata& goal : tanmatu::goalList) {
        Goal::instance->visibleAlert(goal.id);
        const std::string where = inShip ? "in the ship: " : "in the field: ";
        for (const Label* text : {Goal::instance->title.get(), Goal::instance->hosoku.get()})
          EXPECT_FALSE(text->overflows()) << where << text->text;
        // Japanese has no spaces to wrap at: a title breaks only where it was broken between words.
        const Label& title = *Goal::instance->title;
        if (language == SystemScript::Japanese) {
          EXPECT_EQ(title.block().lines, 1 + std::ranges::count(title.text, '\n')) << where << title.text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace VYR1
