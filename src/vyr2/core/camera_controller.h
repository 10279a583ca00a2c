#pragma once

#include <array>

#include "platform/scene/object.h"
#include "vyr2/core/save_status.h"

namespace VYR2 {

class PlayerController;

// On the main camera: keeps it a little ahead of the player, and within the area's ends.
class CameraController : public Component {
 public:
  // How far the camera stands above the player.
  static constexpr float height = 2.88374f;
  static constexpr float firstSpeed = 0.2f;

  Ref<PlayerController> mainTarget;
  Ref<Object> leftPoint, rightPoint;
  float speed = firstSpeed;  // a step

  CameraController();

  void InitPosition(Vec3 playerPosition, PlayerDirection playerDirection);
  // Puts the camera there at once, and ends any shake.
  void place(Vec2 position);
  Vec3 GetScreenTopLeft() const;
  Vec3 GetScreenBottomRight() const;

  void update() override;

 private:
  void stepToward(float targetX, float direction);
};

// On the main camera: lets the area's two scenery layers drift against it, each by its depth.
class Parallaxing : public Component {
 public:
  static constexpr Vec3 frontAtRest{0, 0, -1}, backAtRest{0, 0, 1};

  // The front layer, then the back one.
  std::array<Ref<Object>, 2> backgrounds;
  float smoothing = 1;

  // Call it when the layers have been changed or the camera has jumped.
  void Init();

  void start() override { Init(); }
  void update() override;

 private:
  std::array<float, 2> parallaxScales{};
  Vec3 previousCameraPosition;
};

}  // namespace VYR2
