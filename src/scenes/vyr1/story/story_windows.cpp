#include "scenes/vyr1/story/story_windows.h"

#include "scenes/kit/ui.h"
#include "scenes/vyr1/story/message_window.h"
#include "scenes/vyr1/story/terminal_windows.h"
#include "scenes/vyr1/story/tutorial_window.h"
#include "vyr1/story/goal_banner.h"

namespace VYR1 {
namespace {

// Where the banner shows, and how its texts are laid out in it.
struct BannerPlace {
  int depth;
  float x, shownY;
  Vec2 size;
  float titleY, goalY, detailY;
  Vec2 goal, detail;  // the sizes of the goal's title and detail
};

// Under every window, so that none of their controls is hidden while it shows. In the field it lies under the
// tutorial's offer too, and comes down from behind it: on its way from the top edge it would pass over it.
constexpr BannerPlace inField{ui::depth::hud - 2, 70, 188, {352, 96}, 27, 2, -24, {324, 30}, {324, 24}};
// Over the room's picture, beside the facilities' window.
constexpr BannerPlace inShip{ui::depth::hud + 1, -458, 248, {206, 132}, 46, 10, -38, {188, 48}, {188, 36}};

void buildGoalBanner(const BannerPlace& place) {
  Object& canvas = ui::canvas("GoalCanvas", place.depth);
  const auto goal = canvas.add<Goal>();
  goal->_alertEndPos = place.shownY;
  const auto button =
      ui::button(canvas, "visibleGoalList", {.at = {place.x, goal->_alertStartPos}, .size = place.size},
                 bind(goal, &Goal::visibleGoalList));
  button->selected = true;
  Object& banner = button->object();
  button->title->text = tr("目標クリア！", "Clear!");
  button->title->color = ui::mint;
  button->title->style.fontSize = 17;
  button->title->object().localPosition.y = place.titleY;
  goal->alert = banner;
  goal->title = ui::label(
      banner, {.at = {0, place.goalY}, .size = place.goal, .fontSize = 20, .bold = true, .name = "title"});
  goal->hosoku =
      ui::label(banner, {.at = {0, place.detailY}, .size = place.detail, .fontSize = 16, .name = "hosoku"});
}

}  // namespace

void buildShipStory() {
  buildTerminals();
  buildGoalBanner(inShip);
  buildTutorial();
}

void buildFieldStory(Object& player) {
  buildStoryMessages();
  buildTerminals();
  buildGoalBanner(inField);
  addTutorialAlerts(buildTutorial(), player);
}

}  // namespace VYR1
