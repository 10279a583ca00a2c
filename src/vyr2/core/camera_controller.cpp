/*
 * Moves the main camera after the player and shifts the scenery layers against it. InitPosition
 * and place jump straight to a spot, while update walks there in steps and stops at the area's
 * ends. Parallaxing works from the camera's movement since its last update, so a jump must be
 * followed by Init.
 */
#include "vyr2/core/camera_controller.h"

#include "platform/core/clock.h"
#include "platform/motion/tween.h"
#include "platform/render/camera.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/camera_shake.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/start_order.h"

namespace VYR2 {
namespace {

// How far it looks ahead of the player, and past an area's end.
constexpr float lead = 0.2f, arrivalLeadRight = 0.21f, overhang = 0.2f;
constexpr float pullBack = 0.1f;

Rect viewOf(const Object& camera) { return camera.get<Camera>()->view(); }

}  // namespace

CameraController::CameraController() { order = StartOrder::services; }

Vec3 CameraController::GetScreenTopLeft() const {
  const Rect view = viewOf(object());
  return {view.x, view.max().y};
}

Vec3 CameraController::GetScreenBottomRight() const {
  const Rect view = viewOf(object());
  return {view.max().x, view.y};
}

void CameraController::place(Vec2 position) {
  // A shake still running would write its old origin back over the new position on its next
  // update.
  if (const Ref<CameraShake> shake = object().get<CameraShake>()) shake->cancel();
  Tween::stopAllOf(object());
  object().setPosition({position, object().position().z});
}

void CameraController::InitPosition(Vec3 playerPosition, PlayerDirection playerDirection) {
  const float halfWidth = viewOf(object()).w / 2;
  float x = playerPosition.x;
  // An area end in view wins over the lead. With the left end at 0 and a half width of 8 the
  // camera stands at 7.8, so the view reaches 0.2 past the end.
  if (leftPoint->x() >= x - halfWidth) {
    x = leftPoint->x() + halfWidth - overhang;
  } else if (rightPoint->x() <= x + halfWidth) {
    x = rightPoint->x() - halfWidth + overhang;
  } else {
    x += playerDirection == PlayerDirection::right ? arrivalLeadRight : -lead;
  }
  place({x, playerPosition.y + height});
}

void CameraController::update() {
  if (GameManager::gameState == GameState::AreaChange || GameManager::gameState == GameState::Event) return;
  speed = mainTarget->slowed() ? mainTarget->MoveSpeed() : firstSpeed;
  const bool facesRight = mainTarget->playerDirection == PlayerDirection::right;
  const float targetX = mainTarget->object().x() + (facesRight ? lead : -lead);
  // Each direction is open only while its end point lies outside the view, which is what stops the
  // camera there.
  if (leftPoint->x() < GetScreenTopLeft().x) stepToward(targetX, -1);
  if (rightPoint->x() > GetScreenBottomRight().x) stepToward(targetX, 1);
}

void CameraController::stepToward(float targetX, float direction) {
  float x = object().x();
  if ((targetX - x) * direction <= 0) return;
  x += speed * direction;
  // From 0 toward 0.15 at speed 0.2 the step reaches 0.2, passes the target and is drawn back to
  // 0.1.
  if ((targetX - x) * direction < 0) x -= pullBack * direction;
  object().setX(x);
}

void Parallaxing::Init() {
  previousCameraPosition = object().position();
  for (size_t i = 0; i < backgrounds.size(); ++i) parallaxScales[i] = -backgrounds[i]->position().z;
}

void Parallaxing::update() {
  const float moved = previousCameraPosition.x - object().x();
  // Capped at 1, so that a long frame cannot shift a layer by more than its full amount.
  const float share = std::min(smoothing * Time::delta, 1.f);
  for (size_t i = 0; i < backgrounds.size(); ++i) {
    backgrounds[i]->localPosition.x += moved * parallaxScales[i] * share;
  }
  previousCameraPosition = object().position();
}

}  // namespace VYR2
