/*
 * Builds the goal alert on a canvas of its own, with its chime. The banner is itself a button, so
 * a tap anywhere on it opens the goal list; badge, texts and animator all sit on the button's
 * object, while the alert sits on the canvas and keeps the parts that change.
 */
#include "scenes/vyr2/story/goal_banner.h"

#include "platform/audio/audio_source.h"
#include "platform/motion/animator.h"
#include "vyr2/core/sound_table.h"
#include "vyr2/story/goal_alert.h"

namespace VYR2 {

void buildGoalBanner(ui::Box place) {
  Object& canvas = ui::canvas("GoalAlert", ui::depth::banner);
  canvas.add<AudioSource>()->clip = SoundTable::chime("goal");
  const auto alert = canvas.add<GoalAlert>();
  const auto button = ui::button(canvas, "GoalListOpen", {.at = place.at, .size = place.size},
                                 bind(alert, &GoalAlert::GoalListOpen));
  button->selected = true;
  Object& banner = button->object();
  const Vec2 size = place.size;
  // The badge on the left, the title on one line beside it and the subtitle below, wrapped if it must be.
  ui::image(banner, "Badge", hudGlyph("check"), {{26 - size.x / 2, 0}, {32, 32}}, ui::mint);
  // Derived from the size, to suit any place. At 352 by 88 the text is 294 wide, from -126 to 168,
  // which clears the badge by 8, and the title is at 44 - 28 = 16.
  const float textWidth = size.x - 58, textX = 21, titleY = size.y / 2 - 28;
  alert->titleText = ui::label(
      banner,
      {.at = {textX, titleY}, .size = {textWidth, 34}, .fontSize = 22, .align = Align::Left, .bold = true});
  alert->subTitleText = ui::label(
      banner, {.at = {textX, -17}, .size = {textWidth, size.y - 54}, .fontSize = 16, .align = Align::Left});
  alert->animator = banner.add<Animator>("vyr2/hud/goal_banner");
}

}  // namespace VYR2
