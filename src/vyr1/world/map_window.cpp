#include "common/map_texture.h"
#include "common/sound_players.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "vyr1/world/map.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/movement_lock.h"

namespace VYR1 {

void mapui::show() {
  mapwin->setActive(true);
  gestureHint->setActive(map::mapmode == map::Mode::Browsing);
  for (const Ref<Object>& control : controls) control->setActive(true);
  MapTexture::filmOpenedMap(*cam);
  slider->setValue(MapTexture::openedZoom);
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
