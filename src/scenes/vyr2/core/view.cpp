/*
 * Sets up the main scene's camera with its shake and parallax, and the `AreaController` that holds
 * the backdrop. The backdrop's sprites are created once, for the normal area, and handed to the
 * controller with a table of the sky, far range and planet of each `AreaKind`. The controller must
 * exist before `addBackgrounds` fills it.
 */
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/core/world.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/camera_shake.h"

namespace VYR2 {
namespace {

// The layers drift 0.1945 for each unit that the camera moves.
constexpr float parallaxSmoothing = 11.67f;

void addBackgrounds(AreaController& controller, Object& camera) {
  const Scenery::Backdrop backdrop = Scenery::addBackdrop(camera, regionOf(AreaKind::Normal));
  controller.backGroundSprite = backdrop.sky;
  controller.earthSprite = backdrop.far;
  controller.planetSprite = backdrop.planet;
  for (AreaKind kind : enumValues<AreaKind>()) {
    const Region& region = regionOf(kind);
    controller.areaBackGrounds.push_back({kind, region.layer("sky"), region.farRange(), region.planet()});
  }
}

}  // namespace

const Region& regionOf(AreaKind kind) {
  // Indexed by the value of the `AreaKind`, so the names must keep the order of the enum. A kind
  // added there needs a name here, or the lookup reads past the end.
  constexpr const char* names[] = {"plain",   "wetland", "poison_purple", "poison_blue", "glacier",
                                   "volcano", "desert",  "ruins",         "underground"};
  return Region::named(names[static_cast<int>(kind)]);
}

void buildView(MainScene& scene) {
  scene.camera = buildMainCamera();
  Object& camera = scene.camera->object();
  camera.add<CameraController>();
  camera.add<CameraShake>();
  camera.add<Parallaxing>()->smoothing = parallaxSmoothing;
  scene.areaController = Scene::create("AreaController").add<AreaController>();
  addBackgrounds(*scene.areaController, camera);
}

}  // namespace VYR2
