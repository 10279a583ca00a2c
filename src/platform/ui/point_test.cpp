#include "platform/ui/point_test.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"

namespace {

Hit hitOn(Object& object) { return {object, object.name, object.tag}; }

Hit hitOn(const Control& control) {
  if (const auto popup = control.object().getInParents<Popup>()) return hitOn(popup->object());
  return {control.object(), control.object().name, "ui"};
}

}  // namespace

Hit PointTest::at(Vec2 screen, const Camera* camera) {
  if (const Control* control = controlAt(screen)) return hitOn(*control);
  if (!camera) camera = Camera::main().get();
  if (!camera || !camera->screenRect().contains(screen)) return {};
  const auto shapes = Contacts::shapesAt(camera->screenToWorld(screen));
  return shapes.empty() ? Hit{} : hitOn(shapes.front()->object());
}

Hit PointTest::underPointer(const Camera* camera) { return at(Input::position(), camera); }

Hit PointTest::popupAt(Vec2 screen) {
  const Control* control =
      controlAt(screen, [](const Control& c) { return static_cast<bool>(c.object().getInParents<Popup>()); });
  return control ? hitOn(*control) : Hit{};
}
