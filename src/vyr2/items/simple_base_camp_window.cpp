/*
 * Handles two things a camp offers, with setSimpleBaseCampController naming the camp that pays.
 * For a transfer, OpenItemSendWindow() asks for the direction, showTransfer() passes mode and camp
 * on, and closing returns the game to Main. For a warp, WarpButton() checks the batteries and
 * pays, Warp() closes the map and fades, and arrive() then moves the view, the player and the area
 * before the game resumes.
 */
#include "vyr2/items/simple_base_camp_window.h"

#include "common/fade.h"
#include "common/language.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/items/simple_base_camp_item_send.h"

namespace VYR2 {
namespace {

constexpr float errorSeconds = 2;

bool isMainBase(const SimpleBaseCampData& target) { return target.area == AreaList::BaseCamp; }

// A camp's object lies higher than a player standing in it, so its height is taken off. For the
// ship, aimCamera() adds the camera height back, which centres the view on 0, 0 before any shift.
Vec2 arrivalAt(const SimpleBaseCampData& target) {
  if (isMainBase(target)) return {0, -CameraController::height};
  return target.position.xy() - Vec2{0, SimpleBaseCampController::height};
}

void leaveMap(const SimpleBaseCampData& target) {
  MapManager& map = *GameManager::mapManager;
  map.SetMapPoint({static_cast<int>(target.pinPosition.x),
                   MapTexture::side - static_cast<int>(target.pinPosition.y),
                   MapManager::GetMapColorList(target.area)});
  const GameState state = GameManager::gameState;
  state == GameState::GameOver || state == GameState::WarpWindowOpen ? map.CloseGameOver() : map.Close();
}

// Centres the camera on the arrival, as far as the area's ends allow.
void aimCamera(CameraController& camera, Vec2 arrival) {
  const Vec2 centred = arrival + Vec2{0, CameraController::height};
  // The camera is placed first, because the screen edges read below depend on where it stands.
  camera.place(centred);
  const float pastLeft = camera.leftPoint->x() - camera.GetScreenTopLeft().x;
  const float pastRight = camera.rightPoint->x() - camera.GetScreenBottomRight().x;
  // With the area's left end at -10 and the screen's edge at -12, pastLeft is 2 and the camera
  // moves 2 to the right. With the right end at 10 and the edge at 13, pastRight is -3 and it
  // moves 3 to the left. The left end wins if both are passed; otherwise the shift is 0.
  camera.place(centred + Vec2{pastLeft >= 0 ? pastLeft : std::min(pastRight, 0.f), 0});
}

void moveView(const SimpleBaseCampData& target) {
  const AreaSetting& setting = *GameManager::common_areaController->settingOf(target.area);
  setting.front->localPosition = {target.frontPositionX, 0, -1};
  setting.back->localPosition = {target.backPositionX, 0, 1};
  const Object& mainCamera = Camera::main()->object();
  CameraController& camera = *mainCamera.get<CameraController>();
  // The ends of the new area must be set before aimCamera(), which measures against them.
  camera.leftPoint = setting.areaLeftPoint;
  camera.rightPoint = setting.areaRightPoint;
  aimCamera(camera, arrivalAt(target));
  mainCamera.get<Parallaxing>()->backgrounds = {setting.front, setting.back};
  mainCamera.get<Parallaxing>()->Init();
}

void arrive(const SimpleBaseCampData& target) {
  moveView(target);
  GameManager::savePlayerStatus = {PlayerState::stay, arrivalAt(target), PlayerDirection::left};
  GameManager::targetPlayer->Init();
  GameManager::targetPlayer->eyeEffect->setActive(false);
  GameManager::targetBuggy->eyeEffect->setActive(false);
  // Passes the area being left, so it has to run before GameManager::area is overwritten.
  GameManager::common_areaController->SetAreaData(GameManager::area, Exit::None);
  GameManager::area = target.area;
  GameManager::common_areaController->SettingAreaObject();
  // The state stays AreaChange until the fade has finished, and only then does play resume.
  GameManager::fade->FadeOut(Default::fadeStep, [] { GameManager::gameState = GameState::Main; });
}

}  // namespace

void SimpleBaseCampWindow::start() { GameManager::simpleBaseCampWindow = this; }

// The transfer window holds copies of rows that a game over takes away.
void SimpleBaseCampWindow::update() {
  if (GameManager::gameState == GameState::GameOver) hideDialogs();
}

void SimpleBaseCampWindow::OpenItemSendWindow() {
  itemSendSelectDialog->setActive(true);
  itemSendObj->setActive(true);
  GameManager::gameState = GameState::SimpleBaseCamp;
}

void SimpleBaseCampWindow::SelectSendItemButton() {
  itemSendWindow->mode = SimpleBaseCampItemSend::Mode::Send;
  showTransfer();
}

void SimpleBaseCampWindow::SelectReceiveItemButton() {
  itemSendWindow->mode = SimpleBaseCampItemSend::Mode::Receive;
  showTransfer();
}

void SimpleBaseCampWindow::showTransfer() {
  SEController::SetSE(Sound::Confirm);
  itemSendWindow->setSimpleBaseCampController = setSimpleBaseCampController;
  itemSendSelectDialog->setActive(false);
  // Activating the object triggers its onEnable(), so the mode and the camp have to be in place by
  // now.
  itemSendWindow->object().setActive(true);
}

void SimpleBaseCampWindow::CloseItemSend() {
  SEController::SetSE(Sound::Back);
  CloseItemSend_DoNotSound();
}

void SimpleBaseCampWindow::CloseItemSend_DoNotSound() {
  hideDialogs();
  GameManager::gameState = GameState::Main;
}

void SimpleBaseCampWindow::CloseAlertWindow(Object& window) {
  SEController::SetSE(Sound::Back);
  window.setActive(false);
}

// Leaves gameState alone, so update() can use it during a game over without ending that state.
// CloseItemSend_DoNotSound() adds the return to Main.
void SimpleBaseCampWindow::hideDialogs() {
  itemSendWindow->object().setActive(false);
  itemSendObj->setActive(false);
}

void SimpleBaseCampWindow::WarpButton(const SimpleBaseCampData& target) {
  // A warp from the ship's area is free, and the camp reference is then not touched.
  const bool pays = GameManager::area != AreaList::BaseCamp;
  if (pays && setSimpleBaseCampController->battery < Default::sbcWarpBattery) {
    return refuseWarp(
        tr("ワープに必要な簡易拠点のバッテリーが足りません", "short of this BaseCamp's battery to do"));
  }
  // The ship's entry has no camp object, so the isMainBase() test must come first. Both battery
  // checks precede the payment, so a refused warp costs nothing.
  if (!isMainBase(target) && target.baseCamp->get<SimpleBaseCampController>()->battery <= 0) {
    return refuseWarp(
        tr("ワープ先簡易拠点のバッテリーが足りません", "short of the BaseCamp's battery to do"));
  }
  if (pays) setSimpleBaseCampController->UseBattery(Default::sbcWarpBattery);
  Warp(target);
}

void SimpleBaseCampWindow::refuseWarp(std::string message) {
  SEController::SetSE(Sound::Refuse);
  GameManager::mapManager->errorText->text = std::move(message);
  GameManager::mapManager->errorText->object().setActive(true);
  GameManager::mapManager->CloseWarpPopup();
  after(errorSeconds, [this] { HideErrorText(); });
}

void SimpleBaseCampWindow::HideErrorText() { GameManager::mapManager->errorText->object().setActive(false); }

void SimpleBaseCampWindow::Warp(const SimpleBaseCampData& target) {
  SEController::SetSE(Sound::Confirm);
  // Must come before the state changes, because leaveMap() chooses how to close the map from the
  // current gameState.
  leaveMap(target);
  GameManager::gameState = GameState::AreaChange;
  // The target is captured by value, since the caller's reference need not last until the fade
  // calls back.
  GameManager::fade->FadeIn(Default::fadeStep, [target] { arrive(target); });
}

}  // namespace VYR2
