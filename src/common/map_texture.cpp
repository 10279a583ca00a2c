/*
 * Sets a camera up for either map view and limits how far the opened map can be dragged.
 */
#include "common/map_texture.h"

#include "platform/render/camera.h"

namespace MapTexture {

std::shared_ptr<PixelTexture> create() { return std::make_shared<PixelTexture>(side, side, unexplored); }

void filmMinimap(Camera& camera) {
  camera.toTexture = true;
  camera.viewport = {0, 0, 1, 1};
  camera.orthographicSize = sizeAtZoom(0);
}

void filmOpenedMap(Camera& camera) {
  camera.toTexture = false;
  camera.viewport = openedViewport;
  camera.orthographicSize = sizeAtZoom(openedZoom);
}

bool showsAll(const Camera& camera) { return camera.orthographicSize >= sizeAtZoom(widestZoom); }

Vec2 keptOnPicture(const Camera& camera, Vec2 target, const Rect& picture) {
  // A view 4 wide over a picture from 0 to 13 keeps the target between 1 and 12. With a picture
  // narrower than half the view, `low` passes `high`, which `std::clamp` doesn't allow, so the
  // centre is used.
  const Vec2 margin = camera.view().size() / 4;
  const Vec2 low = picture.min() + margin, high = picture.max() - margin;
  if (showsAll(camera) || low.x > high.x || low.y > high.y) return picture.centre();
  return {std::clamp(target.x, low.x, high.x), std::clamp(target.y, low.y, high.y)};
}

}  // namespace MapTexture
