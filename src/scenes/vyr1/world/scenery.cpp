/*
 * Builds what is seen of a field area: buildView makes the main camera with its backdrop, weather
 * and two moving layers, and buildTerrain lays the land. Both take their pictures from the area's
 * Region. Most things on the land get their height from field.soilAt, so that they follow the
 * ground, while isBare keeps the scattered props away from places that must stay clear. The lake,
 * cliff, slope and ruins are optional parts of an area, and each is tested before it is used.
 */
#include "scenes/kit/scenery.h"
#include "common/language.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_kit.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/world/camera.h"

namespace VYR1 {
namespace {

// Where the layers stand until a place has been stored.
constexpr Vec2 backLayerStart{15, -2.62f}, frontLayerStart{8, -14.42f};
constexpr Vec2 ruinsSize{10, 6};

// The name serves as the object's name and as the last part of the picture's path, so it must
// match a picture.
Ref<Sprite> addTerrain(Object& land, const Region& region, const std::string& name, Vec2 at, int order) {
  return addSprite(land, name, region.paint("vyr1/terrain/" + name), at, order);
}

// Tells whether props must keep away from x: near a ship, pad, cliff, lake or exit. A cliff is
// cleared around a point 0.4 of the way from jump to landing: with 10 and 20 the centre is 14, and
// props stay out between 10.5 and 17.5. Exits without a from.x clear nothing.
bool isBare(const Area& area, float x) {
  const auto near = [x](float place, float reach) { return std::abs(x - place) < reach; };
  return (area.ship && near(*area.ship, 5)) || (area.pad && near(area.pad->x, 2)) ||
         (area.cliff && near(mix(area.cliff->jump.x, area.cliff->land.x, 0.4f), 3.5f)) ||
         (area.lake && x > area.lake->left - 1 && x < area.lake->right + 1) ||
         std::ranges::any_of(area.exits,
                             [&](const auto& exit) { return exit.from.x && near(*exit.from.x, 3); });
}

void addLandmarks(const FieldContext& field, Object& land, const Region& region) {
  for (const Area::Placed& landmark : field.area.landmarks) {
    // Repeats are mirrored in turn, so that a row of them is no pattern.
    Scenery::addLandmark(land, region, landmark.what, field.soilAt(landmark.x))->mirrored =
        landmark.ordinal % 2 == 0;
  }
  for (const Area::Placed& mark : field.area.marks) {
    addTerrain(land, region, mark.what, field.soilAt(mark.x) - Vec2{0, 0.2f}, Sorting::decals + 1);
  }
  // Leaves early when there are no ruins, so landmarks of other kinds must be added above this
  // line.
  if (!field.area.ruins) return;
  const Vec2 soil = field.soilAt(*field.area.ruins);
  Scenery::addLandmark(land, region, "pillars", soil);
  Scene::create("background_front", soil).add<IsRendered>()->size = ruinsSize;
}

// Draws the lake at one height, given by the caller, from shore to shore. For shores at 0 and 20
// the middle is 10, the water is 21 wide to reach under both banks, and the wash is 17 wide.
void addWater(Object& land, const Region& region, const Area::Lake& lake, float soil) {
  const float middle = mix(lake.left, lake.right, 0.5f), width = lake.right - lake.left;
  addSprite(land, "Water", "vyr1/terrain/lake", {middle, soil - 0.5f}, Sorting::decals)->size = {width + 1,
                                                                                                 1.75f};
  addSprite(land, "Wash", "vyr1/terrain/lake_wash", {middle, soil - 0.03f}, Order::water)->size = {width - 3,
                                                                                                   0.7f};
  // With shores at 0 and 20 the ripples stand at 4, 8.6 and 13.2; a lake 7 wide or less gets none.
  for (float x = lake.left + 4; x < lake.right - 3; x += 4.6f) {
    addFigure(land.addChild("Ripples", {x, soil}), "vyr1/terrain/lake_ripples", "vyr1/waver",
              Order::water + 1);
  }
  addTerrain(land, region, "lake_shore", {lake.right - 0.5f, soil}, Sorting::decals + 1);
  addTerrain(land, region, "lake_shore", {lake.left + 0.5f, soil}, Sorting::decals + 1)->mirrored = true;
}

// The AlertView sits on the shore object, which stays active, and just its window starts hidden.
void addShoreWarning(Vec2 standing) {
  Object& shore = Scene::create("AlertView", standing);
  shore.add<Shape>(Vec2{2, 2});
  Object& window = ui::worldCanvas(shore, "Window", {0, 4.9f}, Order::sign);
  ui::label(ui::banner(window, "Banner", {{}, {560, 52}}),
            {.text = tr("深くて歩けない。乗り物が必要だ。", "Too deep to wade. I need a vehicle."),
             .fontSize = 22});
  window.setActive(false);
  shore.add<AlertView>()->window = window;
}

// Requires area.lake. The height of the soil at the right shore serves for the whole surface, so
// both shores should lie level. The stops face the water from either side, but the warning stands
// at the right shore alone.
void addLake(const FieldContext& field, Object& land, const Region& region) {
  const Area& area = field.area;
  const Area::Lake& lake = *area.lake;
  addWater(land, region, lake, field.soilAt(lake.right).y);
  addStop(area.standingAt(lake.left), Facing::Right, stoppoint::Kind::Shore).tag = "stoppoint";
  addStop(area.standingAt(lake.right), Facing::Left, stoppoint::Kind::Shore).tag = "stoppoint";
  addShoreWarning(area.standingAt(lake.right));
}

void addPuddle(Vec2 soil) {
  Object& puddle = Scene::create("mizutamari", soil);
  puddle.tag = "mizutamari";
  // The shape is 3 high and raised by 1.5, so its lower edge rests on the soil.
  puddle.add<Shape>(Vec2{2, 3}, Vec2{0, 1.5f});
  Object& water = puddle.addChild("Water");
  water.localScale = {0.55f, 0.8f};
  addFigure(water, "effects/pool_water", "effects/liquid", Sorting::decals + 2);
}

}  // namespace

Ref<cameramove> buildView(const Area& area) {
  const Region& region = Region::named(area.region);
  Object& object = buildMainCamera()->object();
  Scenery::addBackdrop(object, region);
  Scenery::addMotes(object, region);
  // An area's own weather is added on top of the snow, blizzard and embers below, which are made
  // for all areas and handed to the camera component.
  if (!area.air.empty()) Scenery::addWeather(object, area.air);

  const Ref<cameramove> camera = object.add<cameramove>();
  camera->snowParticle = Scenery::addWeather(object, "snow");
  camera->snowstormParticle = Scenery::addWeather(object, "blizzard");
  camera->hotParticle = Scenery::addWeather(object, "embers");
  camera->back = Scene::create("back", backLayerStart);
  camera->front = Scene::create("front", frontLayerStart);
  // Negating the layer's starting height cancels it, so the contents begin at world height 0:
  // -2.62 + 2.62.
  Scenery::addNearLayer(*camera->back, region, area.name, -backLayerStart.y);
  Scenery::addForeground(*camera->front, region, area.name, -frontLayerStart.y);
  // In the front layer 14.42 - 5 gives a local 9.42, which is -5 in the world while the layer
  // stands at its start.
  if (area.cliff) Scenery::addBedrock(*camera->front, {0, -frontLayerStart.y - 5}, Sorting::foreground);
  return camera;
}

void buildTerrain(const FieldContext& field) {
  const Area& area = field.area;
  const Region& region = Region::named(area.region);
  Object& land = Scene::create("main");
  // Goes down from area.y to the level of the feet, by the same standingHeight that lowers the
  // player's body, and then up by the depth of the soil.
  const float groundY = area.y - standingHeight + Scenery::soilDepth;
  Scenery::addGround(land, region, area.name, groundY);
  Scenery::addBedrock(land, {0, groundY - 5}, Sorting::ground);
  addLandmarks(field, land, region);
  // The callback gives the soil's place for a prop at x, or nullopt to leave that spot empty.
  Scenery::addProps(land, region, area.name, area.endX(Facing::Left), area.endX(Facing::Right),
                    [&](float x) { return isBare(area, x) ? std::nullopt : std::optional(field.soilAt(x)); });
  for (const float x : area.puddles) addPuddle(field.soilAt(x));
  if (area.lake) addLake(field, land, region);
  if (area.cliff) addTerrain(land, region, "cliff", field.soilAt(area.cliff->jump.x), Sorting::ground + 1);
  if (area.slope) {
    const Ref<Sprite> ramp =
        addTerrain(land, region, "cave_slope", field.soilAt(area.slope->from.x), Sorting::ground + 1);
    // The picture is turned round when the slope runs to the left, as from 10 to 4.
    ramp->mirrored = area.slope->to.x < area.slope->from.x;
  }
}

}  // namespace VYR1
