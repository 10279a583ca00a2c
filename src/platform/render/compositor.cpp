/*
 * Draws a frame by gathering the object tree into two sorted lists, the field and the screen
 * canvases, then drawing cameras and canvases interleaved by depth. Each camera replays the field
 * list through its own view, so `drawField` needs the lists that `drawScreen` filled for this
 * frame. They hold bare pointers, so the objects must outlive the drawing.
 */
#include "platform/render/compositor.h"

#include <limits>

#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/render/painter.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace {

// A graphic of the field, or else a whole canvas.
struct Item {
  const Object* object;
  const Graphic* graphic;
  // Leads to world units for the field, but already to screen points for a screen canvas.
  DrawState state;
  int order;
  float z;
};

// Of the frame being drawn. A camera view among the widgets draws the field again.
std::vector<Item> field, canvases;

void gather(const Object& object, const DrawState& parent, float z) {
  if (!object.activeSelf()) return;
  const DrawState state = parent.entering(object);
  z += object.localPosition.z;
  if (const auto canvas = object.get<Canvas>()) {
    if (canvas->inWorld) return field.push_back({&object, nullptr, state, canvas->depth, z});
    // A screen canvas starts afresh from the middle of the screen, without its parents' transform
    // or colour. Its children are left to `drawWidgets`.
    const DrawState screen{{1, 0, 0, 1, Screen::size / 2}};
    return canvases.push_back({&object, nullptr, screen.entering(object), canvas->depth, 0});
  }
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->running()) field.push_back({&object, graphic, state, graphic->sortingOrder, z});
  }
  for (const Object* child : object.children()) gather(*child, state, z);
}

void drawWidgets(Painter& painter, const Object& object, const DrawState& state) {
  // Alpha multiplies down the tree, so nothing below could show either.
  if (state.color.a <= 0) return;
  bool clips = false;
  for (const auto& component : object.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->running()) graphic->draw(painter, state);
    clips |= dynamic_cast<const Clip*>(component.get()) != nullptr;
  }
  // Pushed after the object's own graphics, so only its children are clipped.
  if (clips) painter.pushClip(state.transform(object.rect()));
  for (const Object* child : object.children()) {
    if (!child->activeSelf()) continue;
    // Before `entering`, which reads the child's tint and pose.
    if (const auto button = child->get<Button>()) button->refreshLook();
    drawWidgets(painter, *child, state.entering(*child));
  }
  if (clips) painter.popClip();
}

}  // namespace

void drawField(Painter& painter, const Camera& camera, const Rect& screen, Color color) {
  const float scale = screen.h / (2 * camera.orthographicSize);
  const Affine view{scale, 0, 0, scale, screen.centre() - camera.object().position().xy() * scale};
  painter.pushClip(screen);
  painter.fill(screen, camera.background * color);
  for (const Item& item : field) {
    const DrawState state{view * item.state.transform, color * item.state.color, item.state.flash};
    if (!item.graphic) {
      drawWidgets(painter, *item.object, state);
    } else if (state.color.a > 0) {
      item.graphic->draw(painter, state);
    }
  }
  painter.popClip();
}

void drawScreen(Painter& painter) {
  Animator::poseAll();
  field.clear();
  canvases.clear();
  for (const Object* root : Scene::roots()) gather(*root, {}, 0);
  // The negated z puts the far ones first within an order; ties keep the order of the tree.
  std::ranges::stable_sort(field, {}, [](const Item& item) { return std::pair(item.order, -item.z); });
  std::ranges::stable_sort(canvases, {}, &Item::order);

  std::vector<Camera*> cameras = Camera::onScreen();
  const auto drawCamerasUpTo = [&](int depth) {
    // The list has the topmost first, so the lowest is taken from the back. At equal depth the
    // camera goes under the canvas: cameras at -1 and 3 with canvases at 0 and 3 alternate, camera
    // first.
    for (; !cameras.empty() && cameras.back()->depth <= depth; cameras.pop_back()) {
      drawField(painter, *cameras.back(), cameras.back()->screenRect(), {});
    }
  };
  for (const Item& canvas : canvases) {
    drawCamerasUpTo(canvas.order);
    drawWidgets(painter, *canvas.object, canvas.state);
  }
  drawCamerasUpTo(std::numeric_limits<int>::max());
}
