/*
 * Moves a cover's opacity by a fixed amount at each update. `FadeIn` and `FadeOut` only set the
 * state; `update` does the moving and hands over to `finish`.
 */
#include "common/fade.h"

#include "platform/input/input.h"
#include "platform/render/painter.h"

void FadeMask::SetRange(float range) {
  range_ = range;
  // The box is what blocks taps.
  object().size = range > 0 ? Screen::size : Vec2{};
}

void FadeMask::draw(Painter& painter, const DrawState& state) const {
  painter.fill(state.transform(object().rect()), color.withAlpha(range_));
}

void Fade::FadeIn(float step, Action done) {
  cutoutRange = 0;
  fadenum = step;
  action = std::move(done);
  mode = Mode::Covering;
}

void Fade::FadeOut(float step, Action done) {
  cutoutRange = 1;
  // Looked up here because `fade` is not set before `awake`.
  object().get<FadeMask>()->SetRange(1);
  fadenum = step;
  action = std::move(done);
  mode = Mode::Uncovering;
}

// The cover is set at wake, since a scene is drawn once before it starts.
void Fade::awake() {
  fade = object().get<FadeMask>();
  fade->SetRange(cutoutRange);
}

void Fade::start() { fade->SetRange(cutoutRange); }

void Fade::update() {
  if (mode == Mode::Idle) return;
  // From 0, a step of 0.25 covers in four updates.
  cutoutRange += mode == Mode::Covering ? fadenum : -fadenum;
  fade->SetRange(cutoutRange);
  if (mode == Mode::Covering && cutoutRange >= 1) return finish(1);
  if (mode == Mode::Uncovering && cutoutRange <= 0) finish(0);
}

void Fade::finish(float range) {
  // Idle comes before the callback, so a callback may start another fade without having it
  // cancelled here.
  mode = Mode::Idle;
  cutoutRange = range;
  fade->SetRange(range);
  runIfSet(action);
}
