/*
 * Turns presses, long presses and drags into map actions, chosen by `GameManager::gameState`. On
 * the open map a press is counted up in `update`; held long enough, it deletes the pin under it or
 * opens the pin popup, while a drag cancels it and moves the camera. On the warp map a tap on a
 * camp's pin opens the warp popup instead. `WaitEnd` is the common way out of a press and must run
 * whenever one ends.
 */
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/pointer.h"
#include "platform/ui/slider.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/map_popups.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/items/simple_base_camp_window.h"

namespace VYR2 {
namespace {

constexpr int longPressSteps = 30;
constexpr float warpPopupGap = 0.2f;

bool inUpperHalf() { return Input::position().y >= Screen::height / 2; }

// A pointer exactly on a middle line counts as right or upper. On a 1920 by 1080 screen, (960,
// 200) gives `rightDown`.
Object& byQuarter(Object& leftDown, Object& leftUp, Object& rightDown, Object& rightUp) {
  if (Input::position().x < Screen::width / 2) return inUpperHalf() ? leftUp : leftDown;
  return inUpperHalf() ? rightUp : rightDown;
}

bool onPopup() { return Pointer::popupAt(Input::position()).name == "popup"; }

// Two fingers, or both mouse buttons.
bool dragging() {
  const std::vector<Touch>& touches = Input::touches();
  if (touches.size() < 2) return Input::held(0) && Input::held(1);
  return touches[0].phase == TouchPhase::Moved && touches[1].phase == TouchPhase::Moved;
}

// The map moves against the pointer at the field's scale, whatever the zoom.
Vec2 dragPoint() { return -Input::position() / pixelsPerUnit; }

int indexOfPresentCamp() {
  if (GameManager::area == AreaList::BaseCamp) return MapPin::mainBaseIndex;
  return GameManager::simpleBaseCampWindow->setSimpleBaseCampController->controllIndex;
}

}  // namespace

void MapManager::update() {
  if (Input::pressed()) TouchDown();
  if (GameManager::gameState == GameState::MapOpen && dragging()) TouchMove();
  if (Input::released()) TouchUp();
  // Counted last, so that a drag in the same frame has already cleared `pressFlag` and the press
  // cannot fire.
  if (pressFlag) countPress();
}

void MapManager::TouchDown() {
  deletePinObject = nullptr;
  switch (GameManager::gameState) {
    case GameState::Main:
      if (minimap && Pointer::beganOn(*minimap)) Open();
      break;
    case GameState::MapOpen:
      beginPress();
      break;
    case GameState::MapPinWindowOpen:
      if (!onPopup()) ClosePopup();
      break;
    case GameState::SimpleBaseCamp:
      // The camps' transfer windows run in this state too.
      if (mapWindow->activeSelf()) offerWarp();
      break;
    case GameState::WarpWindowOpen:
      if (!onPopup()) CloseWarpPopup();
      break;
    default:
      break;
  }
}

void MapManager::beginPress() {
  // Ties the camera to the pointer for a later drag, even if the press is outside the map. With
  // the camera at x 5 and the drag point at -3, the offset is 8; a pointer one unit further right
  // gives -4, and the camera goes to 4.
  offset = mapCamera->object().position().xy() - dragPoint();
  if (!mapCamera->screenRect().contains(Input::position())) return;
  const Hit hit = Pointer::under(mapCamera.get());
  pressFlag = hit.tag != "ui";
  if (hit.tag == MapPin::ownTag) deletePinObject = hit.object;
}

void MapManager::countPress() {
  if (++pressCount == 1) {
    waitObject = waitAnimation.instantiate(mapCamera->screenToWorld(Input::position()));
    // The animation lives in the world, so it grows with the camera's size: at twice the opened
    // size it is twice as large and looks the same on the screen.
    const float scale = mapCamera->orthographicSize / MapTexture::sizeAtZoom(MapTexture::openedZoom);
    waitObject->localScale = waitObject->localScale * scale;
  }
  if (pressCount < longPressSteps) return;
  // Must come before `WaitEnd`, which destroys the `waitObject` that gives the popup its place.
  firePress();
  WaitEnd();
}

void MapManager::firePress() {
  if (deletePinObject) return deletePin(*std::exchange(deletePinObject, nullptr)->get<MapPin>());
  GameManager::gameState = GameState::MapPinWindowOpen;
  showPopup(byQuarter(*popup_leftdown, *popup_leftup, *popup_rightdown, *popup_rightup),
            waitObject->position().xy());
}

void MapManager::WaitEnd() {
  pressCount = 0;
  pressFlag = false;
  if (waitObject) waitObject->destroy();
}

void MapManager::TouchMove() {
  WaitEnd();
  deletePinObject = nullptr;
  const Vec2 target = MapTexture::keptOnPicture(*mapCamera, dragPoint() + offset, mapRenderer->bounds());
  mapCamera->object().setPosition({target, cameraDepth});
}

void MapManager::offerWarp() {
  const Hit hit = Pointer::under(mapCamera.get());
  if (hit.tag != MapPin::campTag) return;
  const int index = hit.object->get<MapPin>()->index;
  if (index == indexOfPresentCamp()) return;
  GameManager::gameState = GameState::WarpWindowOpen;
  Object& popup = byQuarter(*warp_leftdown, *warp_leftup, *warp_rightdown, *warp_rightup);
  // Camp pins count from `firstIndex`, the popup from 0: if `firstIndex` were 100, pin 102 would
  // be camp 2. Set before the popup is shown, because its `onEnable` reads the index.
  popup.get<WarpPinPopup>()->index =
      index == MapPin::mainBaseIndex ? index : index - SimpleBaseCampData::firstIndex;
  // The popup goes below a pin in the upper half of the screen and above one in the lower half.
  showPopup(popup, hit.object->position().xy() + Vec2{0, inUpperHalf() ? -warpPopupGap : warpPopupGap});
}

}  // namespace VYR2
