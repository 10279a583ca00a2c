#include "scenes/vyr1/story/story_windows.h"

#include "scenes/kit/ui.h"
#include "scenes/vyr1/story/message_window.h"
#include "scenes/vyr1/story/terminal_windows.h"
#include "scenes/vyr1/story/tutorial_window.h"
#include "vyr1/story/goal_banner.h"

namespace VYR1 {
namespace {

void buildGoalBanner() {
  Object& canvas = ui::canvas("GoalCanvas", ui::depth::banner);
  const auto goal = canvas.add<Goal>();
  goal->_alertEndPos = 268;
  const auto button =
      ui::button(canvas, "visibleGoalList", {.at = {82, goal->_alertStartPos}, .size = {352, 96}},
                 bind(goal, &Goal::visibleGoalList));
  button->selected = true;
  Object& banner = button->object();
  button->title->text = tr("目標クリア！", "Clear!");
  button->title->color = ui::mint;
  button->title->style.fontSize = 17;
  button->title->object().localPosition.y = 27;
  goal->alert = banner;
  goal->title =
      ui::label(banner, {.at = {0, 2}, .size = {324, 30}, .fontSize = 20, .bold = true, .name = "title"});
  goal->hosoku = ui::label(banner, {.at = {0, -24}, .size = {324, 24}, .fontSize = 16, .name = "hosoku"});
}

}  // namespace

void buildShipStory() {
  buildTerminals();
  buildGoalBanner();
  buildTutorial();
}

void buildFieldStory(Object& player) {
  buildStoryMessages();
  buildTerminals();
  buildGoalBanner();
  addTutorialAlerts(buildTutorial(), player);
}

}  // namespace VYR1
