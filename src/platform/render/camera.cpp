/*
 * Keeps the cameras in the order they awoke, picks among those that are running, and maps the
 * world to the screen by each camera's position, size and viewport.
 */
#include "platform/render/camera.h"

#include "platform/input/input.h"
#include "platform/render/compositor.h"

namespace {
std::vector<Ref<Camera>> cameras;
}

void Camera::awake() {
  std::erase(cameras, nullptr);
  cameras.emplace_back(this);
}

Ref<Camera> Camera::main() {
  for (const auto& camera : cameras) {
    if (camera && camera->running() && camera->object().tag == "MainCamera") return camera;
  }
  return {};
}

// Inserting at the front puts later cameras first, and the stable sort keeps that among equals: A
// and B at depth 0 and C at -1 give B, A, C.
std::vector<Camera*> Camera::onScreen() {
  std::vector<Camera*> shown;
  for (const auto& camera : cameras) {
    if (camera && camera->running() && !camera->toTexture) shown.insert(shown.begin(), camera.get());
  }
  std::ranges::stable_sort(shown, std::greater(), &Camera::depth);
  return shown;
}

Camera* Camera::topmostAt(Vec2 screen) {
  for (Camera* camera : onScreen()) {
    if (camera->screenRect().contains(screen)) return camera;
  }
  return nullptr;
}

Rect Camera::screenRect() const { return Affine{Screen::width, 0, 0, Screen::height}(viewport); }

Affine Camera::toScreen() const {
  const Rect screen = screenRect();
  // A screen rectangle 640 high with a size of 5 gives 64 points to a unit; the width seen follows
  // from the rectangle's shape.
  const float scale = screen.h / (2 * orthographicSize);
  return {scale, 0, 0, scale, screen.centre() - object().position().xy() * scale};
}

Rect Camera::view() const {
  const Rect screen = screenRect();
  return Rect::around(object().position().xy(), Vec2{screen.w / screen.h, 1} * (2 * orthographicSize));
}

void CameraView::draw(Painter& painter, const DrawState& state) const {
  if (camera && camera->toTexture)
    drawField(painter, *camera, state.transform(object().rect()), state.color * color);
}
