#include "platform/input/input.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/core/map_view.h"
#include "scenes/vyr2/core/world.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/map_manager.h"

namespace VYR2 {
namespace {

constexpr ui::Box minimap{{359, 249}, {196, 116}};
constexpr Vec2 minimapPicture{176, 99};
constexpr Vec2 viewport{Screen::width * MapTexture::openedViewport.w,
                        Screen::height* MapTexture::openedViewport.h};
// The middles of the frame's top and bottom strips, and of its side ones.
constexpr float stripY = 282, sideX = 504;

// Gives the static that a sandstorm lays over it.
Object& addMinimap(MapManager& map) {
  Object& frame = ui::panel(ui::canvas("MinimapCanvas", ui::depth::hud), "minimap_bgLine", minimap);
  ui::node(frame, "View", {.size = minimapPicture}).add<CameraView>()->camera = map.mapCamera;
  Object& noise = ui::node(frame, "MapNoise");
  ui::image(noise, "Static", "effects/map_noise_1", {.size = minimapPicture})->stretch = true;
  noise.add<Animator>("vyr2/map_noise");
  noise.setActive(false);
  // The map watches the pointer for this name itself.
  ui::tapArea(frame, "minimap_bgLine", {.size = minimap.size});
  return noise;
}

void addLegend(Object& window) {
  constexpr float pitch = 84;
  Object& legend = ui::node(window, "Legend", {{-sideX, 200}});
  float y = 0;
  const auto caption = [&](std::string text) {
    ui::label(
        legend,
        {.at = {0, y - 32}, .size = {88, 24}, .text = std::move(text), .fontSize = 16, .color = ui::teal});
    y -= pitch;
  };
  const auto addPin = [&](std::string kind, std::string text) {
    ui::image(legend, "Pin", "ui/map/pin_" + kind, {{0, y}, {32, 40}});
    caption(std::move(text));
  };
  ui::solid(legend, "Here", {{0, y - 8}, {14, 14}}, MapTexture::currentCell);
  caption(tr("現在地", "You"));
  addPin("ship", tr("宇宙船", "Ship"));
  addPin("camp", tr("簡易拠点", "Camp"));
  addPin("parked_buggy", tr("バギー", "Buggy"));
}

Object& addFrame() {
  Object& window = ui::node(ui::canvas("MapCanvas", ui::depth::map), "MapWindow");
  ui::dimmer(window);
  ui::panel(window, "Frame", {.size = viewport + Vec2{200, 112}});
  addLegend(window);
  ui::image(window, "Glyph", "ui/hud_glyphs#map", {{-432, stripY}, {32, 32}}, ui::teal);
  ui::label(window, {.at = {-406, stripY},
                     .text = tr("マップ", "Map"),
                     .fontSize = 28,
                     .align = Align::Left,
                     .bold = true});
  window.setActive(false);
  return window;
}

Object& addZoomControls(Ref<MapManager> map, Object& canvas) {
  constexpr Vec2 square{72, 72};
  Object& controls = ui::node(canvas, "Zoom", {{sideX, -42}});
  ui::button(controls, "ZoomOut", {{0, 178}, square, "", "ui/hud_glyphs#minus"},
             bind(map, &MapManager::ZoomOut));
  ui::button(controls, "ZoomIn", {{0, -178}, square, "", "ui/hud_glyphs#plus"},
             bind(map, &MapManager::ZoomIn));
  map->zoomSlider = ui::slider(controls, "SetZoom", {.size = {24, 220}}, MapTexture::widestZoom);
  map->zoomSlider->vertical = true;
  map->zoomSlider->onChange = bind(map, &MapManager::SetZoom);
  controls.setActive(false);
  return controls;
}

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
  map.sbcBatteryText = addHiddenLabel(canvas, {.at = {0, -stripY}, .color = ui::mint});
  map.errorText = addHiddenLabel(
      canvas, {.at = {0, 214}, .fontSize = 24, .color = ui::amber, .bold = true, .shadow = true});
  map.gestureHint =
      addHiddenLabel(canvas,
                     {.at = {0, -stripY},
                      .text = tr("長押し：ピンを置く・外す　　２本指（左右ボタン）でドラッグ：移動",
                                 "Hold: set or remove a pin    Drag with two fingers (both buttons): move"),
                      .fontSize = 18,
                      .color = ui::teal})
          ->object();
}

}  // namespace

void buildMap(MainScene& scene) {
  const Ref<MapManager> map = scene.map = Scene::create("MapManager").add<MapManager>();
  buildMapPicture(*map);
  scene.areaController->mapNoiseEffect = addMinimap(*map);
  map->mapWindow = addFrame();

  Object& controls = ui::canvas("MapControls", ui::depth::mapControls);
  map->mapUIs = {addZoomControls(map, controls)};
  map->closeButton = ui::button(controls, "Close", {{sideX, 256}, {72, 72}, "", "ui/glyphs#close"},
                                bind(map, &MapManager::Close))
                         ->object();
  map->closeButton->setActive(false);
  buildMapPopups(*map, controls);
  addTexts(*map, controls);
}

}  // namespace VYR2
