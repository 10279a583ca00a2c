#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"

namespace {

constexpr float dragThreshold = 12;
constexpr float wheelPixels = 60;
// About the time between a finger's landing and its lift in a quick tap: a control that faded or slid from
// under a finger longer ago than this was no longer what the finger meant as it lifted.
constexpr int64_t stepsOfATap = 8;

Ref<Control> pressed;
Vec2 pressedAt;
std::optional<Placement> pressedPlace;  // where it showed as the press began
int64_t lastUnderFinger = 0;            // the last step in which it showed under the finger

bool usable(const Ref<Control>& control) { return control && control->running() && control->interactable; }

std::optional<Vec2> pointerWithin(const Control& control) {
  const auto placement = Placement::of(control.object());
  return placement ? std::optional(placement->toScreen.inverse()(Input::position())) : std::nullopt;
}

void press(Ref<Control> control) {
  pressed = control;
  pressedAt = Input::position();
  pressedPlace = control ? Placement::of(control->object()) : std::nullopt;
  lastUnderFinger = Time::step();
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

void noteWhetherUnderFinger(const Control& control) {
  if (controlAt(Input::position()) == &control) lastUnderFinger = Time::step();
}

// A button that fades out or slides away under a finger lifted where it pressed a moment later was pressed
// all the same; one that has been gone for longer was not what the finger meant as it lifted.
bool releasedOn(const Control& control) {
  const Control* now = controlAt(Input::position());
  if (now) return now == &control;
  return pressedPlace && covers(control, *pressedPlace, Input::position()) &&
         Time::step() - lastUnderFinger <= stepsOfATap;
}

// A spent press takes none of the field's controls, whether it was spent as it began or while it was held;
// a window opened over the field answers it.
bool answers(const Control& control) {
  if (!Pointer::pressStart().spent) return true;
  const auto canvas = control.object().getInParents<Canvas>();
  return canvas && canvas->holds == Canvas::Holds::Window;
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
  noteWhetherUnderFinger(*pressed);
  handOverDrag();
  if (!usable(pressed)) return;
  if (const auto at = pointerWithin(*pressed)) pressed->pointerHeld(*at);
}
