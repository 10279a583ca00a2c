#include "scenes/vyr2/story/goal_banner.h"

#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/core/sound_table.h"
#include "vyr2/story/goal_alert.h"

namespace VYR2 {

void buildGoalBanner(Vec2 at) {
  Object& canvas = ui::canvas("GoalAlert", ui::depth::banner);
  canvas.add<AudioSource>()->clip = SoundTable::chime("goal");
  const auto alert = canvas.add<GoalAlert>();
  const auto button = ui::button(canvas, "GoalListOpen", {.at = fromTopLeft(at.x, at.y), .size = {352, 88}},
                                 bind(alert, &GoalAlert::GoalListOpen));
  button->selected = true;
  Object& banner = button->object();
  ui::image(banner, "Badge", hudGlyph("check"), {{-138, 0}, {32, 32}}, ui::mint);
  alert->titleText = ui::label(
      banner, {.at = {24, 16}, .size = {272, 34}, .fontSize = 22, .align = Align::Left, .bold = true});
  alert->subTitleText =
      ui::label(banner, {.at = {24, -16}, .size = {272, 28}, .fontSize = 17, .align = Align::Left});
  alert->animator = banner.add<Animator>("vyr2/hud/goal_banner");
}

}  // namespace VYR2
