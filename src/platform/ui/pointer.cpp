#include "platform/ui/pointer.h"

#include <deque>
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
// About the time a finger that taps through lines takes for one more tap.
constexpr float lateSeconds = 0.4f;
// About how far apart two taps of one finger on one spot land.
constexpr float fingertip = 48;

Press lastPress;
int64_t lateUntil = 0;  // the step from which a press is on time again
// Where a button that closed a window was tapped, and the step from which a press there is on time again.
Vec2 lateSpot;
int64_t lateAtSpotUntil = 0;

bool late(Vec2 screen) {
  const int64_t now = Time::step();
  return now < lateUntil || (now < lateAtSpotUntil && (screen - lateSpot).length() <= fingertip);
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

// The nearest shape that the camera shows there. Where another camera is drawn over it, such as an opened
// map's, that one's picture takes the tap.
Ref<Shape> shapeAt(Vec2 screen, const Camera* camera) {
  if (!camera) camera = Camera::main().get();
  if (!camera || Camera::topmostAt(screen) != camera) return nullptr;
  const auto shapes = Contacts::shapesAt(camera->screenToWorld(screen));
  return shapes.empty() ? nullptr : shapes.front();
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
  if (sight.positions.empty()) return;
  for (const Vec2 then : sight.positions | std::views::reverse) {
    const Vec2 world = press.world + then - sight.positions.back();
    for (const Ref<Shape>& shape : Contacts::shapesAt(world)) {
      if (!shape->takesLatePresses) continue;
      press.hit = hitOn(shape->object());
      press.world = world;
      press.onTapPoint = true;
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
               .world = camera ? camera->screenToWorld(screen) : Vec2{},
               .onControl = control != nullptr,
               .onTapPoint = shape && shape->tappable,
               .serial = lastPress.serial + 1};
  if (late(screen)) return spend(lastPress);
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

bool Pointer::heldByControl() { return lastPress.onControl || lastPress.spent; }

Hit Pointer::meant() {
  if (lastPress.onControl || lastPress.spent || !lastPress.onTapPoint) return {};
  return lastPress.hit;
}

void Pointer::fieldReplaced() {
  if (lastPress.onControl || lastPress.onTapPoint) spend(lastPress);
  sight.positions.clear();
}

void Pointer::walkOn() {
  const Camera* camera = Camera::main().get();
  lastPress = {.world = camera ? camera->screenToWorld(Input::position()) : Vec2{},
               .serial = lastPress.serial + 1};
}

void Pointer::windowClosed() {
  lateUntil = Time::step() + Time::stepsFor(lateSeconds);
  sceneEnded();
}

void Pointer::sceneEnded() {
  if (Input::held()) spend(lastPress);
}

void Pointer::windowClosedByTap() {
  if (!Input::released()) return;
  lateSpot = Input::position();
  lateAtSpotUntil = Time::step() + Time::stepsFor(lateSeconds);
}

void Pointer::step() {
  watchCamera();
  if (Input::pressed()) notePress();
}
