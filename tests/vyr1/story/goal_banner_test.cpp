#include <gmock/gmock.h>

#include "common/system_script.h"
#include "platform/ui/label.h"
#include "story_game.h"
#include "vyr1/items/facility.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/story/goal_banner.h"
#include "vyr1/story/terminal.h"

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
  ASSERT_TRUE(game.waitFor([] { return Goal::instance->_alertmode == Goal::Mode::Shown; }, 120)) << state;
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
      {"in the menu",
       [&] {
         game.standIn("main_a1", -4);
         game.tap("menubtn");
       }},
      {"on the map",
       [&] {
         game.standIn("main_a1", -4);
         game.tap("minimap_bgLine");
       }},
      {"at the own terminal",
       [&] {
         game.standIn("main_a1", -4);
         tanmatu::instance->self();
       }},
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
    expectNothingHidden(game, fmt::format("in the ship, mode {}", int(mode)));
  }
}

TEST(Vyr1GoalBanner, FitsEveryGoalInBothLanguagesInTheFieldAndBesideTheShipsWindow) {
  StoryGame game;
  for (const bool inShip : {false, true}) {
    characterset::mode = characterset::Mode::Upgrade;
    inShip ? game.loadScene(characterset::sceneName) : game.standIn("main_a4", 40);
    for (const int language : {SystemScript::Japanese, SystemScript::English}) {
      SystemScript::language = language;
      for (const goaldata& goal : tanmatu::goalList) {
        Goal::instance->visibleAlert(goal.id);
        for (const Label* text : {Goal::instance->title.get(), Goal::instance->hosoku.get()})
          EXPECT_FALSE(text->overflows()) << (inShip ? "in the ship: " : "in the field: ") << text->text;
      }
    }
  }
}

}  // namespace
}  // namespace VYR1
