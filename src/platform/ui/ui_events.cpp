#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"

namespace {

constexpr float dragThreshold = 12;
constexpr float wheelPixels = 60;

Ref<Control> pressed;
Vec2 pressedAt;
std::optional<Placement> pressedPlace;  // where it showed as the press began

bool usable(const Ref<Control>& control) { return control && control->running() && control->interactable; }

std::optional<Vec2> pointerWithin(const Control& control) {
  const auto placement = Placement::of(control.object());
  return placement ? std::optional(placement->toScreen.inverse()(Input::position())) : std::nullopt;
}

void press(Ref<Control> control) {
  pressed = control;
  pressedAt = Input::position();
  pressedPlace = control ? Placement::of(control->object()) : std::nullopt;
  if (usable(control)) control->pointerDown(pointerWithin(*control).value_or(Vec2{}));
}

// A drag that begins on a row of a list scrolls the list, and no longer clicks the row.
void handOverDrag() {
  if (pressed->keepsDrags() || std::abs(Input::position().y - pressedAt.y) < dragThreshold) return;
  const auto list = pressed->object().getInParents<ScrollView>();
  if (!list || list->range() <= 0) return;
  pressed->pointerUp();
  press(list);
}

// A button that fades out or slides away under a finger lifted where it pressed was pressed all the same.
bool releasedOn(const Control& control) {
  const Control* now = controlAt(Input::position());
  if (now) return now == &control;
  return pressedPlace && covers(control, *pressedPlace, Input::position());
}

// A press that a window which has just closed was meant to take takes none of the field's controls, whether
// it began after the window closed or before; one that has just opened over the field answers it.
bool answers(const Control& control) {
  if (!Pointer::pressStart().spent) return true;
  const auto placement = Placement::of(control.object());
  return placement && placement->layer.first >= Canvas::windowDepth;
}

void release() {
  const Ref<Control> control = std::exchange(pressed, nullptr);
  const bool inside = releasedOn(*control);
  control->pointerUp();
  if (inside && usable(control) && answers(*control)) control->click();
}

Control* controlPressed() {
  Control* control = controlAt(Input::position());
  return control && answers(*control) ? control : nullptr;
}

void turnWheel() {
  const Control* control = controlAt(Input::position());
  const auto list = control ? control->object().getInParents<ScrollView>() : nullptr;
  if (list) list->setOffset(list->offset() - Input::wheel() * wheelPixels);
}

}  // namespace

void UiEvents::step() {
  if (Input::wheel() != 0) turnWheel();
  Pointer::step();
  if (Input::pressed()) press(controlPressed());
  if (pressed && !pressed->running()) pressed = nullptr;
  if (!pressed) return;
  if (!Input::held()) return release();
  handOverDrag();
  if (!usable(pressed)) return;
  if (const auto at = pointerWithin(*pressed)) pressed->pointerHeld(*at);
}
