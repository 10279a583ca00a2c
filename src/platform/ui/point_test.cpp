#include "platform/ui/point_test.h"

#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"

namespace {

// About the time a finger that taps through lines takes for one more tap.
constexpr float lateSeconds = 0.4f;

Press lastPress;
int64_t lateUntil = 0;  // the step from which a press is on time again

void makeLate(Press& press) {
  press.late = true;
  press.hit = {};
  press.onTapPoint = false;
}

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

}  // namespace

Hit PointTest::at(Vec2 screen, const Camera* camera) {
  if (const Control* control = controlAt(screen)) return hitOn(*control);
  const Ref<Shape> shape = shapeAt(screen, camera);
  return shape ? hitOn(shape->object()) : Hit{};
}

Hit PointTest::underPointer(const Camera* camera) { return at(Input::position(), camera); }

Hit PointTest::popupAt(Vec2 screen) {
  const Control* control =
      controlAt(screen, [](const Control& c) { return static_cast<bool>(c.object().getInParents<Popup>()); });
  return control ? hitOn(*control) : Hit{};
}

const Press& PointTest::pressStart() { return lastPress; }

bool PointTest::heldByControl() {
  return lastPress.onControl || lastPress.late || underPointer().tag == "ui";
}

void PointTest::windowClosed() {
  lateUntil = Time::step() + Time::stepsFor(lateSeconds);
  if (Input::held()) makeLate(lastPress);
}

void PointTest::notePress() {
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
  if (Time::step() < lateUntil) makeLate(lastPress);
}
