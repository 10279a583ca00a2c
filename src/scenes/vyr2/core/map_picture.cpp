#include "platform/scene/shape.h"
#include "scenes/kit/map_widgets.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/core/map_view.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/items/simple_base_camp_data.h"

namespace VYR2 {
namespace {

enum Sorting { picture, grid, pin, marker };

constexpr float cell = MapTexture::width / MapTexture::side;
constexpr Vec2 sheetSize{MapTexture::width, MapTexture::width};
constexpr float pinScale = 0.45f;
constexpr Vec2 pinTouchArea{0.55f, 0.6f};
// From `SetMapPinPosition` to the top of the pin's cell. The parked buggy's is stored rows off its own; its
// pin points down at its cell, as the ship's and the camps' do.
constexpr Vec2 toCellTop{cell / 2, -0.25f}, toParkedCell = toCellTop - Vec2{0, MapPin::parkedRowOffset*cell};

// A mark is half of the link between two rows. It shows once its cell is explored, and so points the way on.
class TrailMarks : public Component {
 public:
  struct Mark {
    int cell, row;
    Ref<Object> picture;
  };

  std::vector<Mark> marks;

  void update() override {
    for (const auto& [cell, row, picture] : marks) {
      picture->setActive(MapManager::mapPointCell &&
                         (*MapManager::mapPointCell)[cell][row] != MapColorList::None);
    }
  }
};

void addTrailMarks(Object& sheet) {
  constexpr Vec2 size{cell * 0.3f, cell * 1.5f};
  const Ref<TrailMarks> shown = sheet.add<TrailMarks>();
  for (const AreaPlan& plan : areaPlans()) {
    for (const ExitPlan& exit : plan.exits) {
      if (isSide(exit.side)) continue;
      const Vec2 pixel{exit.cell + 0.5f, MapTexture::side - plan.row + 0.5f};
      const Vec2 outward{0, (cell + size.y) / (exit.side == Exit::Back ? 2 : -2)};
      const Ref<Sprite> mark = addSprite(sheet, "Trail", {}, pixel * cell - sheetSize / 2 + outward, grid);
      mark->size = size;
      mark->color = ui::teal;
      shown->marks.push_back({exit.cell, plan.row, mark->object()});
    }
  }
}

// `point` is where, from its object, the pin points. One without a tag cannot be touched.
Template pinTemplate(std::string kind, std::string tag, Vec2 point = {}) {
  return {"pin_" + kind, [=](Object& object) {
            object.add<MapPin>();
            addSprite(object, "Picture", "ui/map/pin_" + kind, point, pin)->object().localScale = {pinScale,
                                                                                                   pinScale};
            if (tag.empty()) return;
            object.tag = tag;
            const Ref<Shape> touchArea = object.add<Shape>(pinTouchArea, point + Vec2{0, 0.2f});
            touchArea->tappable = true;
            touchArea->contacts = false;
          }};
}

void addPins(MapManager& map) {
  for (const char* kind : {"normal", "danger", "mining", "buggy"})
    map.pins.push_back(pinTemplate(kind, MapPin::ownTag));
  map.simpleBaseCampPin = pinTemplate("camp", MapPin::campTag, toCellTop);
  map.buggyPin = pinTemplate("parked_buggy_above", "", toParkedCell);

  const Vec2 shipPixel = SimpleBaseCampData::mainBase().pinPosition;
  map.campPin = Scene::create("pin_ship", MapManager::SetMapPinPosition(shipPixel.x, shipPixel.y));
  pinTemplate("ship", MapPin::campTag, toCellTop).builder(*map.campPin);
  map.campPin->get<MapPin>()->index = MapPin::mainBaseIndex;
}

}  // namespace

void buildMapPicture(MapManager& map) {
  Object& sheet = Scene::create("map", MapManager::centre);
  map.mapRenderer = sheet.add<Sprite>(Picture(), picture);
  map.mapRenderer->size = sheetSize;
  MapWidgets::addGrid(sheet, grid);
  addTrailMarks(sheet);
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
