/*
 * Slides the weapon tab out and back, one step per update. A short press toggles it through `tab`,
 * which starts a slide only from rest; `update` then moves it and settles the mode after the last
 * step.
 */
#include "vyr1/items/weapon_tab.h"

#include "common/sound_players.h"
#include "platform/scene/scene.h"
#include "vyr1/world/movement_lock.h"

namespace VYR1 {
namespace {

// It slides five long steps and a short one.
constexpr int longSteps = 5;
// The five long steps cover 128 units and the short one the rest, so a slide ends exactly at
// `reach`.
constexpr float longStep = 0.4f * 64, shortStep = weapontab::reach - longSteps * longStep;
constexpr float tapSeconds = 0.5f;

}  // namespace

void weapontab::closeIfPresent() {
  if (const auto tab = Scene::find<weapontab>("weapontab")) tab->tabclose();
}

void weapontab::tab() {
  if (playerHeld()) return;  // some window is open
  if (mode == Mode::Hidden) {
    mode = Mode::SlidingOut;
  } else {
    tabclose();
  }
}

void weapontab::tabclose() {
  // A tab that is hidden or still sliding is left alone, so a slide always runs to its end.
  if (mode == Mode::Shown) mode = Mode::SlidingBack;
}

void weapontab::pressed() {
  slide = true;
  // Otherwise the timer of an earlier press would cut this one short: after presses at 0 and 0.4
  // seconds, it would end the second at 0.5.
  cancelCalls("cancel");
  after(
      tapSeconds, [this] { slide = false; }, "cancel");
}

void weapontab::released() {
  // `timeflag` blocks another toggle for half a second after the last.
  if (!slide || timeflag || playerHeld()) return;
  timeflag = true;
  after(tapSeconds, [this] { timeflag = false; });
  tab();
}

void weapontab::update() {
  if (mode != Mode::SlidingOut && mode != Mode::SlidingBack) return;
  const bool outwards = mode == Mode::SlidingOut;
  const float step = cun < longSteps ? longStep : shortStep;
  object().localPosition.x += outwards ? step : -step;
  // Steps 0 to 4 are long and return here; step 5 is the short one and goes on to finish the
  // slide.
  if (cun++ < longSteps) return;
  cun = 0;
  mode = outwards ? Mode::Shown : Mode::Hidden;
  if (outwards) setSE::SE(setSE::Item);
}

}  // namespace VYR1
