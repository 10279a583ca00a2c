/*
 * Picks the current objective from the story's progress at each update, writes it on the strip and
 * slides the strip in or out. `NextTarget` sets the shared `nextno`, and `followObjective`
 * compares it with `nextno_now`, which moves on only during play, so a change made while play is
 * stopped is announced once it resumes. Both numbers are static and outlive the component.
 */
#include "vyr2/story/next_event_target.h"

#include "platform/ui/label.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/sound_table.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr float firstOpeningDelay = 1;
// Ten updates of 6 and a last one of 4 move the strip 64 units in 11 updates.
constexpr int fullSlideFrames = 10;
constexpr float slideStep = 6, lastSlideStep = 4;

struct Objective {
  int number;
  const char* text;
};

Objective currentObjective() {
  using enum EventFlagList;
  const auto on = EventManager::CheckFlag;
  // Latest progress first, as earlier flags may still be on: with both `FIRST_HALFBATTERY` and
  // `FIND_ANIK` set, the answer is 4.
  if (on(BROKEN_UNDERGROUND)) return {8, "高エネルギーを補充して脱出しよう"};
  if (G::haveHighEnergy) return {7, "地下遺跡から脱出しよう"};
  if (on(REPAIRED_SPACESHIP)) return {6, "高エネルギーを探しに行こう"};
  if (on(SHOULD_REPAIR_SPACESHIP)) return {5, "宇宙船を直すために素材を集めよう"};
  if (on(FIND_ANIK)) return {4, "拠点に戻ろう"};
  if (on(COULDNOT_FIND_ANIK)) return {3, "アニックを探しに行こう"};
  if (on(FIRST_HALFBATTERY)) return {2, "拠点に戻ろう"};
  return {1, "拠点の周りを調査しよう"};
}

}  // namespace

std::string NextEventTarget::NextTarget() {
  const Objective objective = currentObjective();
  nextno = objective.number;
  return objective.text;
}

void NextEventTarget::start() {
  after(firstOpeningDelay, [this] { InitOpen(); });
}

void NextEventTarget::InitOpen() {
  if (G::gameState != GameState::Main) {
    forcedCloseFlag = true;
  } else if (nextno == nextno_now && mode == Mode::hide) {
    // An unchanged objective gives `followObjective` nothing to announce, so the strip is opened
    // from here.
    OpenButton();
  }
}

void NextEventTarget::OpenButton() {
  if (!slide && G::gameState == GameState::Main) startSlide();
}

void NextEventTarget::PlaySE() { SoundTable::playOnce(*audioSource); }

void NextEventTarget::update() {
  targetText->text = NextTarget();
  if (slide) {
    slideOn();
  } else if (G::gameState == GameState::Main) {
    followObjective();
  } else if (G::gameState != GameState::AreaChange && mode == Mode::show) {
    startSlide();
    forcedCloseFlag = true;
  }
}

void NextEventTarget::startSlide() {
  slide = true;
  slidecount = 0;
  mode = mode == Mode::show ? Mode::hide : Mode::show;
}

void NextEventTarget::slideOn() {
  slide = slidecount++ < fullSlideFrames;
  const float step = slide ? slideStep : lastSlideStep;
  object().localPosition.y += mode == Mode::show ? step : -step;
}

void NextEventTarget::followObjective() {
  const bool changed = std::exchange(nextno_now, nextno) != nextno;
  const bool comingBack = std::exchange(forcedCloseFlag, false);
  if (changed) PlaySE();
  if ((changed || comingBack) && mode == Mode::hide) startSlide();
}

}  // namespace VYR2
