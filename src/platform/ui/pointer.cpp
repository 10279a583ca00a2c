#include "platform/ui/pointer.h"

#include <deque>
#include <limits>
#include <ranges>

#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"

namespace {

// About the time that a finger takes to follow what the eye saw. Much longer, and a finger that lands
// where an arrow passed on its way across the screen takes it unasked.
constexpr size_t stepsOfSight = 18;
// About how far apart two taps of one finger on one spot land.
constexpr float fingertip = 48;

Press lastPress;

// The finger's run of taps: presses each begun within `tapPace` of the last lift and where the last landed.
struct Run {
  uint64_t first = 0;  // the serial of its first press
  Vec2 spot;           // where its last press landed
  int64_t liftedAt = std::numeric_limits<int64_t>::min() / 2;
  uint64_t closed = 0;  // the run that closed a window, whose further taps are late
} run;

// Whether the press that begins at `screen` goes on with the run, and is late for a window that the run
// closed.
bool late(Vec2 screen, uint64_t serial) {
  const bool goesOn = Time::step() - run.liftedAt < Time::stepsFor(Pointer::tapPace) &&
                      (screen - run.spot).length() <= fingertip;
  if (!goesOn) run.first = serial;
  run.spot = screen;
  return goesOn && run.first == run.closed;
}

// It walks and taps nothing more until it is lifted.
void spend(Press& press) { press = {.world = press.world, .spent = true, .serial = press.serial}; }

// Where the main camera stood over the last moments, the latest last.
struct Sight {
  uint64_t camera = 0;  // its serial; none is 0
  std::deque<Vec2> positions;
} sight;

Hit hitOn(Object& object) { return {object, object.name, object.tag}; }

Hit hitOn(const Control& control) {
  if (const auto popup = control.object().getInParents<Popup>()) return hitOn(popup->object());
  return {control.object(), control.object().name, "ui"};
}

// The most of a tap point's width that may lie beyond a side of the screen, such as the tip of a wide
// thing at the area's end, for it to be offered still.
constexpr float mostCutOff = 0.2f;

// A tap point is offered only (nearly) whole between the screen's sides, as the camera shows it from `at`:
// an arrow or a person cut by a side lies under a finger held there to walk or drive on.
bool offered(const Shape& shape, const Camera& camera, Vec2 at) {
  if (!shape.tappable) return true;
  const Rect view = camera.view();
  const float left = view.x + at.x - camera.object().x(), right = left + view.w;
  const Rect bounds = shape.bounds();
  const float cut = std::max(left - bounds.x, 0.f) + std::max(bounds.x + bounds.w - right, 0.f);
  return cut <= mostCutOff * bounds.w;
}

// The nearest shape that the camera shows there. Where another camera is drawn over it, such as an opened
// map's, that one's picture takes the tap.
Ref<Shape> shapeAt(Vec2 screen, const Camera* camera) {
  if (!camera) camera = Camera::main().get();
  if (!camera || Camera::topmostAt(screen) != camera) return nullptr;
  for (const Ref<Shape>& shape : Contacts::shapesAt(camera->screenToWorld(screen))) {
    if (offered(*shape, *camera, camera->object().position().xy())) return shape;
  }
  return nullptr;
}

// Another scene's camera shows another field.
void watchCamera() {
  const Camera* camera = Camera::main().get();
  if (const uint64_t serial = camera ? camera->serial : 0; serial != sight.camera) {
    Pointer::fieldReplaced();
    sight.camera = serial;
  }
  if (!camera) return;
  sight.positions.push_back(camera->object().position().xy());
  if (sight.positions.size() > stepsOfSight) sight.positions.pop_front();
}

// A shape that takes late presses and stood under the pressed point a moment ago, as the camera showed it
// then.
void takeForOneJustSeen(Press& press) {
  const Camera* camera = Camera::main().get();
  if (sight.positions.empty() || !camera) return;
  for (const Vec2 then : sight.positions | std::views::reverse) {
    const Vec2 world = press.world + then - sight.positions.back();
    for (const Ref<Shape>& shape : Contacts::shapesAt(world)) {
      if (!shape->takesLatePresses || !offered(*shape, *camera, then)) continue;
      press.hit = hitOn(shape->object());
      press.began = shape->object();
      press.world = world;
      press.onTapPoint = true;
      press.leadsOn = shape->leadsOn;
      return;
    }
  }
}

void notePress() {
  const Vec2 screen = Input::position();
  const Control* control = controlAt(screen);
  const Ref<Shape> shape = control ? nullptr : shapeAt(screen, nullptr);
  const Camera* camera = Camera::main().get();
  lastPress = {.hit = control ? hitOn(*control)
                      : shape ? hitOn(shape->object())
                              : Hit{},
               .began = control ? Ref<Object>(control->object())
                        : shape ? Ref<Object>(shape->object())
                                : nullptr,
               .world = camera ? camera->screenToWorld(screen) : Vec2{},
               .onControl = control != nullptr,
               .onTapPoint = shape && shape->tappable,
               .leadsOn = shape && shape->tappable && shape->leadsOn,
               .serial = lastPress.serial + 1};
  if (late(screen, lastPress.serial)) return spend(lastPress);
  const bool onField = camera && !control && Camera::topmostAt(screen) == camera;
  if (onField && !lastPress.onTapPoint) takeForOneJustSeen(lastPress);
}

}  // namespace

Hit Pointer::at(Vec2 screen, const Camera* camera) {
  if (const Control* control = controlAt(screen)) return hitOn(*control);
  const Ref<Shape> shape = shapeAt(screen, camera);
  return shape ? hitOn(shape->object()) : Hit{};
}

Hit Pointer::under(const Camera* camera) { return at(Input::position(), camera); }

Hit Pointer::popupAt(Vec2 screen) {
  const Control* control =
      controlAt(screen, [](const Control& c) { return static_cast<bool>(c.object().getInParents<Popup>()); });
  return control ? hitOn(*control) : Hit{};
}

const Press& Pointer::pressStart() { return lastPress; }

Pointer::Moment Pointer::now() { return lastPress.serial; }

bool Pointer::beganAfter(Moment moment) { return lastPress.serial > moment; }

bool Pointer::beganOn(const Object& object) {
  for (const Object* at = lastPress.began.get(); at; at = at->parent()) {
    if (at == &object) return true;
  }
  return false;
}

bool Pointer::heldByControl() { return lastPress.onControl || lastPress.spent; }

Hit Pointer::meant() {
  if (lastPress.onControl || lastPress.spent || !lastPress.onTapPoint) return {};
  return lastPress.hit;
}

void Pointer::fieldReplaced() {
  sight.positions.clear();
  if (Input::held() && lastPress.leadsOn && !lastPress.spent) {
    const Camera* camera = Camera::main().get();
    lastPress = {.world = camera ? camera->screenToWorld(Input::position()) : Vec2{},
                 .serial = lastPress.serial + 1};
  } else if (lastPress.onControl || lastPress.onTapPoint) {
    spend(lastPress);
  }
}

void Pointer::windowClosed(Moment opened) {
  if (!beganAfter(opened)) return;
  run.closed = run.first;
  if (Input::held()) spend(lastPress);
}

void Pointer::step() {
  watchCamera();
  if (Input::pressed()) notePress();
  if (Input::released()) run.liftedAt = Time::step();
}
