#pragma once

#include "platform/render/graphic.h"

// Films the field. The one whose object is tagged "MainCamera" is the main camera.
class Camera : public Component {
 public:
  static Ref<Camera> main();
  // Those that are drawn straight on the screen, the topmost first.
  static std::vector<Camera*> onScreen();
  // The topmost of those that show a screen point, which alone shows its field there; null if none.
  static Camera* topmostAt(Vec2 screen);

  // Half the height that it sees, in units.
  float orthographicSize = 5;
  // Its place on the screen, in shares of the screen from the lower left.
  Rect viewport{0, 0, 1, 1};
  Color background{0, 0, 0, 1};
  // Cameras and screen canvases are drawn, and block taps, by rising `depth` and `Canvas::depth`.
  int depth = -1;
  // While true it is not drawn on the screen, only by a `CameraView`.
  bool toTexture = false;
  // Tells it from every camera made before it, though it be built where one of them stood.
  const uint64_t serial = ++made_;

  // The part of the world that it sees.
  Rect view() const;
  bool sees(const Rect& world) const { return view().overlaps(world); }
  Rect screenRect() const;
  Affine toScreen() const;
  Vec2 screenToWorld(Vec2 screen) const { return toScreen().inverse()(screen); }
  Vec2 worldToScreen(Vec2 world) const { return toScreen()(world); }

  void awake() override;

 private:
  static inline uint64_t made_ = 0;
};

// A widget that shows what a camera sees, as long as the camera's `toTexture` is set.
class CameraView : public Graphic {
 public:
  Ref<Camera> camera;

  void draw(Painter& painter, const DrawState& state) const override;
};
