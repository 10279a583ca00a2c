/*
 * Opens, zooms and closes the map window, using one camera for both the minimap and the large map.
 * `Open` notes the game state to go back to, and `Close` restores it before `CloseGameOver` takes
 * everything down. Popups hide the map's controls while they are up, and closing one brings the
 * controls back along with the state it was opened from.
 */
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/se_controller.h"

namespace VYR2 {

void MapManager::Open() {
  const bool warping = GameManager::gameState == GameState::SimpleBaseCamp;
  // Closing a warp map leads to `Main` and not back to `SimpleBaseCamp`. While it is open the
  // state stays `SimpleBaseCamp`, which is what makes `TouchDown` offer warps.
  setGameState = warping ? GameState::Main : GameManager::gameState;
  openedAt_ = Pointer::now();
  if (!warping) {
    SEController::SetSE(Sound::Confirm);
    GameManager::gameState = GameState::MapOpen;
  }
  warpText->object().setActive(warping);
  gestureHint->setActive(!warping);
  sbcBatteryText->object().setActive(warping && GameManager::area != AreaList::BaseCamp);
  setPinDepths(warping);
  showWindow(true);
  MapTexture::filmOpenedMap(*mapCamera);
  zoomSlider->setValue(MapTexture::openedZoom);
}

void MapManager::Close() {
  SEController::SetSE(Sound::Back);
  GameManager::gameState = setGameState;
  CloseGameOver();
  Pointer::windowClosed(openedAt_);  // a second tap on its close is no tap on what lies under it
}

void MapManager::CloseGameOver() {
  // The map may go while a press is being counted or a popup is up, so both are ended here too.
  WaitEnd();
  showWindow(false);
  hidePopups();
  warpText->object().setActive(false);
  gestureHint->setActive(false);
  sbcBatteryText->object().setActive(false);
  setPinDepths(false);
  zoomSlider->setValue(0);
  MapTexture::filmMinimap(*mapCamera);
  mapCamera->object().setPosition(GetPosition(mapX, mapY));
}

void MapManager::showWindow(bool shown) {
  mapWindow->setActive(shown);
  closeButton->setActive(shown);
  showControls(shown);
}

void MapManager::showControls(bool shown) {
  for (const Ref<Object>& control : mapUIs) control->setActive(shown);
}

void MapManager::ZoomIn() { zoomBy(-1); }
void MapManager::ZoomOut() { zoomBy(1); }

void MapManager::zoomBy(float notches) {
  SEController::SetSE(Sound::Tap);
  zoomSlider->setValue(zoomSlider->value() + notches);
  // `SetZoom` reads the slider and not the sum, so the camera follows whatever value the slider
  // really holds.
  SetZoom();
}

void MapManager::SetZoom() {
  WaitEnd();
  mapCamera->orthographicSize = MapTexture::sizeAtZoom(zoomSlider->value());
  if (MapTexture::showsAll(*mapCamera)) mapCamera->object().setPosition({centre, cameraDepth});
}

Vec2 MapManager::getScreenBottomLeft() const { return mapCamera->view().min(); }

Vec2 MapManager::getScreenTopRight() const { return mapCamera->view().max(); }

// Popups are widgets, so that they keep their size at every zoom.
void MapManager::showPopup(Object& popup, Vec2 onMap) {
  // Kept for `addPin`, which sets the new pin here once a kind is chosen.
  popupPoint = onMap;
  // Popup positions count from the middle of the screen: at 1920 by 1080, the screen point (1200,
  // 600) becomes (240, 60).
  popup.setPosition(mapCamera->worldToScreen(onMap) - Screen::size / 2);
  popup.setActive(true);
  showControls(false);
}

void MapManager::hidePopups() {
  for (const Ref<Object>& popup : {popup_leftdown, popup_leftup, popup_rightdown, popup_rightup,
                                   warp_leftdown, warp_leftup, warp_rightdown, warp_rightup}) {
    popup->setActive(false);
  }
}

void MapManager::ClosePopup() { closePopupInto(GameState::MapOpen); }
void MapManager::CloseWarpPopup() { closePopupInto(GameState::SimpleBaseCamp); }

void MapManager::closePopupInto(GameState state) {
  GameManager::gameState = state;
  hidePopups();
  showControls(true);
}

}  // namespace VYR2
