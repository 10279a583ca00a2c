/*
 * Turns touches and the mouse into panning and long presses on the big map, and takes the choice
 * of a warp destination. Both inputs feed TouchDown, TouchMove and TouchUp, and countLongPress
 * then runs once a frame on the state they leave. A full count opens the pop-up for the pressed
 * quarter of the screen and hands it the place.
 */
#include "common/map_texture.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "platform/ui/control.h"
#include "platform/ui/pointer.h"
#include "platform/ui/slider.h"
#include "vyr1/world/map.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

// Counted in frames, so it lasts half a second at 60 frames a second.
constexpr int longPressFrames = 30;
// A pin's map position is its place on "mapback", counted from 0 to this.
constexpr float mapPositionScale = 64;

// Where the pop-up of each quarter stands from the pressed point, at zoom `m`: toward the middle of the
// screen, and about as far on the screen at every zoom.
Vec2 popUpOffset(size_t quarter, float m) {
  // At m = 0 the lower left offset is (0.26, 0.15) and the upper right about (-0.24, -0.17); at m
  // = 10 they are (1.43, 0.825) and (-1.33, -0.925).
  const float low = m * 0.0675f + 0.15f;
  const float high = (m + (10 - m) * 2.12f) * 0.0675f - 1.6f;
  const Vec2 offsets[] = {{m * 0.117f + 0.26f, low},
                          {(m + (10 - m) * 1.92f) * 0.117f - 2.5f, low},
                          {(m + (10 - m) * 1.93f) * 0.117f - 2.5f, high},
                          {(m + (10 - m) * 0.02f) * 0.117f + 0.23f, high}};
  return offsets[quarter];
}

// The result indexes both the offsets above and mappin::pops, so all three must keep one order. A
// point on a middle line counts as right or upper.
size_t quarterOf(Vec2 point) {
  const bool right = point.x >= Screen::width / 2;
  if (point.y >= Screen::height / 2) return right ? 2 : 3;
  return right ? 1 : 0;
}

// The pointer in the field's units, reversed: dragging right moves the camera left.
Vec2 dragOffset() { return Camera::main()->screenToWorld(-Input::position()); }

bool pointerOnButton() {
  const Hit hit = Pointer::under();
  const Ref<Control> control = hit ? hit.object->get<Control>() : Ref<Control>();
  return control && control->tappable();
}

}  // namespace

void mappin::update() {
  if (!readTouches()) readMouse();
  countLongPress();
}

// False if the fingers did nothing of note.
bool mappin::readTouches() {
  const std::vector<Touch>& touches = Input::touches();
  if (touches.empty()) return false;
  const TouchPhase first = touches[0].phase;
  const bool began = first == TouchPhase::Began;
  const bool ended = first == TouchPhase::Ended || first == TouchPhase::Cancelled;
  const bool pans =
      touches.size() == 2 && first == TouchPhase::Moved && touches[1].phase == TouchPhase::Moved;
  if (began) TouchDown();
  if (ended) TouchUp();
  if (pans) TouchMove();
  return began || ended || pans;
}

void mappin::readMouse() {
  if (Input::pressed()) TouchDown();
  if (Input::held() && Input::held(1)) TouchMove();
  if (Input::released()) TouchUp();
}

void mappin::TouchDown() {
  cun = 0;
  flag = true;
  // TouchMove adds the current dragOffset to this. With the camera at -6 and a dragOffset of -3,
  // the offset is -3; drag right by 1 and the camera goes to -3 - 4 = -7.
  offset = object().position().xy() - dragOffset();
  mapflag = bigmapwin->active() && !pointerOnButton() &&
            mapback->bounds().contains(cam->screenToWorld(Input::position()));
}

void mappin::TouchUp() {
  cun = 0;
  // Without the flag no count can start until the next press. The offset stays, so TouchMove can
  // call this every frame and still pan.
  flag = false;
  waitef->setActive(false);
}

void mappin::TouchMove() {
  if (!bigmapwin->active()) return;
  TouchUp();
  const Vec2 place = MapTexture::showsAll(*cam)
                         ? map::overview.xy()
                         : MapTexture::keptOnPicture(*cam, dragOffset() + offset, map::sheet);
  object().setPosition({place, object().position().z});
}

void mappin::countLongPress() {
  if (!flag || !mapflag || !bigmapwin->active() || map::mapmode != map::Mode::Browsing) return;
  // Outside the camera's part of the screen the count pauses but is not lost.
  if (!cam->screenRect().contains(Input::position())) return;
  if (++cun == 1) {
    waitef->localPosition = Input::position() - Screen::size / 2;
    waitef->setActive(true);
  }
  if (cun < longPressFrames) return;
  openPopUp();
  TouchUp();
}

void mappin::openPopUp() {
  const Vec2 pressed = cam->screenToWorld(Input::position());
  const size_t quarter = quarterOf(Input::position());
  // Another quarter's pop-up may still be open from an earlier press.
  for (const Ref<mappop>& pop : pops) pop->hide();
  mappop& chosen = *pops[quarter];
  chosen.object().localPosition =
      cam->worldToScreen(pressed + popUpOffset(quarter, slider->value())) - Screen::size / 2;
  chosen.act(pressed, mapback->coordinatesOf(pressed) * mapPositionScale);
}

void mapsliderevent::start() { object().get<::Slider>()->onDrag = bind(mapcamera, &mappin::Slider); }

void mappin::chooseWarp(size_t index) {
  const WarpSite& site = warpSites()[index];
  // The current area's button is shown too, as "You are here", so a tap on it must end here.
  if (!site.released() || site.destination.nextArea == Scene::name()) return;
  warpCanvas::warpScene = site.destination.nextArea;
  warpWindow->setAlert();
}

}  // namespace VYR1
