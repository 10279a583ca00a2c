/*
 * Builds the strip that names the next objective, and the button that calls it up. The strip waits
 * out of view with its sound and its `NextEventTarget`, while the button is added straight to the
 * canvas and bound to that component, so it does not move with the strip.
 */
#include "scenes/vyr2/story/objective_strip.h"

#include "platform/audio/audio_source.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/core/sound_table.h"
#include "vyr2/story/next_event_target.h"

namespace VYR2 {

void buildObjectiveStrip(Object& canvas) {
  // Below the screen, from where it slides up by 64.
  Object& strip = ui::banner(canvas, "NextEventTarget", {fromTopLeft(274, 670), {520, 40}});
  const auto target = strip.add<NextEventTarget>();
  target->audioSource = strip.add<AudioSource>();
  target->audioSource->clip = SoundTable::chime("objective");
  ui::label(strip, {.at = {-184, 0},
                    .text = "NEXT",
                    .fontSize = 16,
                    .color = ui::pink,
                    .align = Align::Left,
                    .bold = true});
  // Left empty for the objective, and placed to the right of the fixed word.
  target->targetText = ui::label(strip, {.at = {-128, 0}, .align = Align::Left});
  // It stays in reach while the strip is away.
  const auto tab = ui::button(canvas, "ObjectiveButton",
                              {.at = fromTopLeft(48, 606), .size = {56, 56}, .icon = "ui/glyphs#goal"},
                              bind(target, &NextEventTarget::OpenButton));
  tab->margin = 10;
  // Relies on the button having made a child called "Icon" for the picture passed to it.
  tab->object().findChild("Icon")->get<Image>()->color = ui::pink;
}

}  // namespace VYR2
