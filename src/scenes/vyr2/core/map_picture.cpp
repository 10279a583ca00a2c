#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/core/map_view.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/items/simple_base_camp_data.h"

namespace VYR2 {
namespace {

enum Sorting { picture, grid, pin, marker };

constexpr float cell = MapTexture::width / MapTexture::side;
constexpr float pinScale = 0.45f;
constexpr Vec2 pinTouchArea{0.55f, 0.6f};
// From `SetMapPinPosition` to the top of the pin's cell; the parked buggy's is given two rows too low.
constexpr Vec2 toCellTop{cell / 2, -0.25f}, toParkedCell{cell / 2, -0.147f};

void addGrid(Object& map) {
  constexpr int cellsToALine = 4;
  constexpr float thickness = 0.012f;
  for (int i = 0; i <= MapTexture::side; i += cellsToALine) {
    const float at = i * cell - MapTexture::width / 2;
    for (const bool upright : {true, false}) {
      const Ref<Sprite> line = addSprite(map, "Line", {}, upright ? Vec2{at, 0} : Vec2{0, at}, grid);
      line->size = upright ? Vec2{thickness, MapTexture::width} : Vec2{MapTexture::width, thickness};
      line->color = ui::teal.withAlpha(0.16f);
    }
  }
}

// `point` is where, from its object, the pin points. One without a tag cannot be touched.
Template pinTemplate(std::string kind, std::string tag, Vec2 point = {}) {
  return {"pin_" + kind, [=](Object& object) {
            object.add<MapPin>();
            addSprite(object, "Picture", "ui/map/pin_" + kind, point, pin)->object().localScale = {pinScale, pinScale};
            if (tag.empty()) return;
            object.tag = tag;
            const Ref<Shape> touchArea = object.add<Shape>(pinTouchArea, point + Vec2{0, 0.2f});
            touchArea->tappable = true;
            touchArea->contacts = false;
          }};
}

void addPins(MapManager& map) {
  for (const char* kind : {"normal", "danger", "mining", "buggy"}) map.pins.push_back(pinTemplate(kind, MapPin::ownTag));
  map.simpleBaseCampPin = pinTemplate("camp", MapPin::campTag, toCellTop);
  map.buggyPin = pinTemplate("parked_buggy", "", toParkedCell);

  const Vec2 shipPixel = SimpleBaseCampData::mainBase().pinPosition;
  map.campPin = Scene::create("pin_ship", MapManager::SetMapPinPosition(shipPixel.x, shipPixel.y));
  pinTemplate("ship", MapPin::campTag, toCellTop).builder(*map.campPin);
  map.campPin->get<MapPin>()->index = MapPin::mainBaseIndex;
}

}  // namespace

void buildMapPicture(MapManager& map) {
  Object& sheet = Scene::create("map", MapManager::centre);
  map.mapRenderer = sheet.add<Sprite>(Picture(), picture);
  map.mapRenderer->size = {MapTexture::width, MapTexture::width};
  addGrid(sheet);
  addPins(map);
  map.waitAnimation = {"PressMarker", [](Object& object) {
                         addSprite(object, "Ring", "ui/map/press_ring", {}, marker);
                         object.localScale = {0.7f, 0.7f};
                         object.add<Animator>("effects/press_ring");
                       }};

  map.mapCamera = Scene::create("MapCamera", {MapManager::centre, MapManager::cameraDepth}).add<Camera>();
  map.mapCamera->depth = ui::depth::mapCamera;
  map.mapCamera->background = ui::night;
  MapTexture::filmMinimap(*map.mapCamera);
}

}  // namespace VYR2
