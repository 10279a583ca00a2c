/*
 * Collects screen boxes of three sorts: buttons, tappable shapes in the world, and the signs over
 * creatures. World boxes go through the main camera's transform and a life bar through its
 * placement, so that the results share one space and can be compared.
 */
#include "scenes/vyr2/actors/field_marks.h"

#include "common/on_screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/scene/shape.h"
#include "platform/ui/placement.h"
#include "platform/ui/slider.h"
#include "vyr2/actors/enemy_controller.h"

namespace VYR2 {
namespace {

// Walks up the parents starting with the object itself, so an object counts as inside itself.
bool inside(const Object& object, const Object& outer) {
  for (const Object* at = &object; at; at = at->parent()) {
    if (at == &outer) return true;
  }
  return false;
}

}  // namespace

std::vector<Rect> fieldMarksOnScreen(const Object& self) {
  std::vector<Rect> found = OnScreen::buttonsShown(true, &self);
  const Affine toScreen = Camera::main()->toScreen();
  for (const Ref<Shape>& shape : Scene::findAll<Shape>()) {
    if (shape->tappable && shape->running() && !inside(shape->object(), self))
      found.push_back(toScreen(shape->bounds()));
  }
  for (const Ref<EnemyController>& creature : Scene::findAll<EnemyController>()) {
    const Object& bar = creature->lifeSlider->object();
    // A bar that is switched off or has no placement adds no box.
    if (const auto placement = bar.active() ? ::Placement::of(bar) : std::nullopt)
      found.push_back(placement->toScreen(bar.rect()));
    if (const Ref<Sprite> mark = creature->warningObj->getInChildren<Sprite>(); mark && mark->running())
      found.push_back(toScreen(mark->bounds()));
  }
  return found;
}

}  // namespace VYR2
