/*
 * Builds the map as the player uses it: the minimap, the frame of the large map and the controls
 * over it. buildMap makes the MapManager first, and the helpers then store their objects in its
 * fields and bind buttons to its methods. The map's picture comes before the minimap, which shows
 * what the picture's camera films. The scene's area controller must exist by then, as it receives
 * the minimap's static.
 */
#include "scenes/kit/map_widgets.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/core/hud.h"
#include "scenes/vyr2/core/map_view.h"
#include "scenes/vyr2/core/world.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/map_manager.h"

namespace VYR2 {
namespace {

using MapWidgets::stripY;

// Gives the static that a sandstorm lays over it.
Object& addMinimap(MapManager& map) {
  Object& minimap = MapWidgets::buildMinimap(map.mapCamera);
  map.minimap = minimap;
  hideWhileAScenePlays(minimap);
  // A child of the minimap, so it goes out of sight with it during a scene. It starts inactive,
  // and the caller hands it to the area controller.
  Object& noise = ui::node(minimap, "MapNoise");
  ui::image(noise, "Static", "effects/map_noise_1", {.size = MapWidgets::minimapPicture})->stretch = true;
  noise.add<Animator>("vyr2/map_noise");
  noise.setActive(false);
  return noise;
}

Object& addFrame() {
  return MapWidgets::buildFrame({{"ship", tr("宇宙船", "Ship")},
                                 {"camp", tr("簡易拠点", "Camp")},
                                 {"parked_buggy_above", tr("バギー", "Buggy")}});
}

// Gives the slider's parent, not the slider, for buildMap to list in mapUIs. The slider therefore
// has to have a parent, as the result is dereferenced unchecked.
Object& addZoomControls(Ref<MapManager> map, Object& canvas) {
  map->zoomSlider =
      MapWidgets::addZoomControls(canvas, bind(map, &MapManager::ZoomOut), bind(map, &MapManager::ZoomIn));
  map->zoomSlider->onChange = bind(map, &MapManager::SetZoom);
  return *map->zoomSlider->object().parent();
}

// Only the label's object is switched off; the label itself stays reachable through the returned
// Ref, so its text can be set before it is shown.
Ref<Label> addHiddenLabel(Object& canvas, const ui::LabelOptions& options) {
  const Ref<Label> label = ui::label(canvas, options);
  label->object().setActive(false);
  return label;
}

void addTexts(MapManager& map, Object& canvas) {
  map.warpText =
      addHiddenLabel(canvas, {.at = {0, stripY},
                              .text = tr("ワープ先のピンをタップしてください", "Tap the pin to warp to"),
                              .fontSize = 22,
                              .color = ui::pink,
                              .bold = true});
  // Mirrors the warp text across the canvas's middle, at -stripY instead of stripY, so both can
  // show at once. It has no text yet, and neither has errorText.
  map.sbcBatteryText = addHiddenLabel(canvas, {.at = {0, -stripY}, .color = ui::mint});
  map.errorText = addHiddenLabel(
      canvas, {.at = {0, 214}, .fontSize = 24, .color = ui::amber, .bold = true, .shadow = true});
  map.gestureHint = MapWidgets::addGestureHint(canvas);
}

}  // namespace

void buildMap(MainScene& scene) {
  const Ref<MapManager> map = scene.map = Scene::create("MapManager").add<MapManager>();
  // Sets map->mapCamera, which addMinimap reads on the next line.
  buildMapPicture(*map);
  scene.areaController->mapNoiseEffect = addMinimap(*map);
  map->mapWindow = addFrame();

  Object& controls = ui::windowCanvas("MapControls", ui::depth::mapControls);
  map->mapUIs = {addZoomControls(map, controls)};
  map->closeButton = MapWidgets::addCloseButton(controls, "Close", bind(map, &MapManager::Close));
  buildMapPopups(*map, controls);
  addTexts(*map, controls);
}

}  // namespace VYR2
