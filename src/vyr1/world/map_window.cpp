#include "common/map_texture.h"
#include "common/sound_players.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "vyr1/world/areas.h"
#include "vyr1/world/map.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/movement_lock.h"

namespace VYR1 {
namespace {

// The part of the sheet that the world's cells cover, and half a cell around it.
Rect worldOnSheet() {
  Cell low{map::side, map::side}, high{0, 0};
  for (const Area& area : allAreas()) {
    for (const Cell cell : area.cells) {
      low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
      high = {std::max(high.x, cell.x + 1), std::max(high.y, cell.y + 1)};
    }
  }
  const float margin = map::sheet.w / map::side / 2;
  const Vec2 min = map::placeOf(low) - Vec2{margin, margin}, max = map::placeOf(high) + Vec2{margin, margin};
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// A camera's middle moved as little as will bring both ends of the world into its view, where they fit.
float takingIn(float middle, float halfView, float low, float high) {
  if (high - low > 2 * halfView) return middle;
  return std::clamp(middle, high - halfView, low + halfView);
}

}  // namespace

void mapui::show() {
  mapwin->setActive(true);
  gestureHint->setActive(map::mapmode == map::Mode::Browsing);
  for (const Ref<Object>& control : controls) control->setActive(true);
  MapTexture::filmOpenedMap(*cam);
  slider->setValue(MapTexture::openedZoom);
  // Opened from the base, the current cell's place would leave the far north just out of sight.
  static const Rect world = worldOnSheet();
  const Vec2 half = cam->view().size() / 2;
  Object& camera = cam->object();
  camera.setPosition({takingIn(camera.x(), half.x, world.x, world.max().x),
                      takingIn(camera.y(), half.y, world.y, world.max().y), camera.position().z});
}

void mapui::open() { map::instance->activeMap(); }

void mapui::close() {
  setSE::SE(setSE::Back);
  releasePlayer();
  close3();
}

void mapui::close3() {
  for (const Ref<Object>& part : {mapwin, gestureHint}) part->setActive(false);
  for (const Ref<Object>& control : controls) control->setActive(false);
  for (const Ref<Object>& destination : warpObjects) destination->setActive(false);
  for (const Ref<mappop>& pop : pops) pop->hide();
  slider->setValue(0);
  MapTexture::filmMinimap(*cam);
  map::instance->lookAtCurrentCell();
}

void mapui::close2() {
  close3();
  cam->viewport = {0.7556f, 0.77115f, 0.164f, 0.164f};
}

void mapui::mapzoom() {
  cam->orthographicSize = MapTexture::sizeAtZoom(slider->value());
  if (MapTexture::showsAll(*cam)) cam->object().setPosition(map::overview);
}

void mapui::zoomBy(float steps) {
  setSE::SE(setSE::Tap);
  slider->setValue(slider->value() + steps);
}

}  // namespace VYR1
