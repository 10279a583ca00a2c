/*
 * Dresses one area with its layers, ground, landmark, props, cliffs, signposts and motes, in the
 * look of the region that its kind belongs to. dressArea runs the helpers and needs the area's
 * plan, root, front and back to be set. The area's name serves as the seed for the layers, the
 * props and the unsloped ground.
 */
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/core/world.h"

namespace VYR2 {
namespace {

constexpr float tileWidth = 20;
constexpr float layerBottom = -5;
// Each reach counts to both sides, so a reach of 6 keeps a strip 12 wide free of props.
constexpr float landmarkReach = 5.5f, storyReach = 6, trailReach = 2.5f, magmaReach = 4, shipReach = 6;
constexpr float signpostInset = 8;

// A ramp between two levels of floor.
void addSlopingGround(const BuiltArea& area, const Region& region) {
  // Needs slopeCell to be set. The ground climbs to the right: it lies slopeRise below the origin
  // up to the foot, and level with the origin from the top on.
  const AreaPlan& plan = area.plan;
  const float foot = plan.xOfCell(*plan.slopeCell), top = foot + AreaPlan::cellWidth;
  const auto addPiece = [&](Picture picture, float x, float y) {
    return area.add("Ground", {x, plan.origin.y + y}).add<Sprite>(picture, Sorting::ground);
  };
  addPiece(region.layer("slope"), (foot + top) / 2, -AreaPlan::slopeRise / 2);
  // Tiles are laid outward from the ramp so that they join it without a gap. With the foot at 30
  // and the left end at -25 their middles fall at 20, 0 and -20, which covers down to -30. The
  // spare unit adds one more tile when an edge lands just on the area's end.
  for (float x = foot; x > plan.left() - 1; x -= tileWidth) {
    addPiece(region.layer("ground"), x - tileWidth / 2, -AreaPlan::slopeRise);
  }
  for (float x = top; x < plan.right() + 1; x += tileWidth)
    addPiece(region.layer("ground"), x + tileWidth / 2, 0);
}

// Tells whether props must stay away from x. Of the exits only those at the back count, and the
// magma cell is tested before it is read.
bool keptBare(const AreaPlan& plan, float x) {
  const auto within = [x](float reach, float of) { return std::abs(x - of) < reach; };
  return within(landmarkReach, plan.landmarkX) || (plan.area == AreaList::BaseCamp && within(shipReach, 0)) ||
         (plan.magmaCell && within(magmaReach, plan.xOfCell(*plan.magmaCell))) ||
         std::ranges::any_of(plan.storyCells,
                             [&](int cell) { return within(storyReach, plan.xOfCell(cell)); }) ||
         std::ranges::any_of(plan.exits, [&](const ExitPlan& exit) {
           return exit.side == Exit::Back && within(trailReach, plan.xOfCell(exit.cell));
         });
}

// A sign at x, pointing the way to the exit on, and down if that exit leads down.
void addSignpost(const BuiltArea& area, const Region& region, float x) {
  const AreaPlan& plan = area.plan;
  // Needs signpost to be set and to name a neighbour that this area has an exit to.
  const ExitPlan& wayOn = *plan.exitTo(*plan.signpost);
  const float target = isSide(wayOn.side) ? plan.arrivalX(wayOn) : plan.xOfCell(wayOn.cell);
  const char* picture = wayOn.side == Exit::Front ? "vyr2/story/anik_sign_down" : "vyr2/story/anik_sign";
  Object& sign = area.add("Signpost", plan.soil(x));
  // The picture is used as it is for a target on the left, and mirrored for one on the right.
  sign.add<Sprite>(region.paint(picture), Sorting::props)->mirrored = target > x;
}

// One just inside the way home, and one before each dead end.
void addSignposts(const BuiltArea& area, const Region& region) {
  const AreaPlan& plan = area.plan;
  const float home = plan.arrivalX(plan.exits.front());
  // Half the inset, towards the middle: with home at 2 and the centre at 40, the sign stands at 6.
  addSignpost(area, region, home + (home < plan.centre() ? signpostInset : -signpostInset) / 2);
  for (Exit side : {Exit::Left, Exit::Right}) {
    if (std::ranges::count(plan.exits, side, &ExitPlan::side) > 0) continue;
    addSignpost(area, region,
                side == Exit::Left ? plan.left() + signpostInset : plan.right() - signpostInset);
  }
}

void addCliffUnlessExit(const BuiltArea& area, const Region& region, Exit side) {
  const AreaPlan& plan = area.plan;
  if (std::ranges::count(plan.exits, side, &ExitPlan::side) > 0) return;
  Object& cliff = area.add("Cliff", plan.soil(side == Exit::Left ? plan.left() : plan.right()));
  cliff.add<Sprite>(region.paint("props/cliff_end"), Sorting::decals)->mirrored = side == Exit::Left;
}

// Motes wrap round their object, so it has to stay in the middle of the view.
class FollowCamera : public Component {
 public:
  void update() override { object().setX(Camera::main()->object().x()); }
};

}  // namespace

void dressArea(BuiltArea& area) {
  const AreaPlan& plan = area.plan;
  const Region& region = regionOf(kindOf(plan.area));
  const std::string_view seed = enumName(plan.area);
  Scenery::addNearLayer(*area.back, region, seed);
  // On a slope the foreground drops to the level of the lower ground.
  Scenery::addForeground(*area.front, region, seed, plan.slopeCell ? -AreaPlan::slopeRise : 0);
  plan.slopeCell ? addSlopingGround(area, region) : Scenery::addGround(*area.root, region, seed);
  // The centre is a world place, so the origin is taken off to make it relative to the root. One
  // step below the ground in sorting, the bedrock stays behind it.
  Scenery::addBedrock(*area.root, {plan.centre() - plan.origin.x, layerBottom}, Sorting::ground - 1);

  // Its children's places are world places.
  Object& scenery = area.add("Scenery", {0, 0});
  Scenery::addLandmark(scenery, region, plan.landmark, plan.soil(plan.landmarkX));
  // An empty answer means no prop at that x; otherwise the prop gets the soil point there.
  Scenery::addProps(scenery, region, seed, plan.left(), plan.right(),
                    [&](float x) { return keptBare(plan, x) ? std::nullopt : std::optional(plan.soil(x)); });
  for (Exit side : {Exit::Left, Exit::Right}) addCliffUnlessExit(area, region, side);
  if (plan.signpost) addSignposts(area, region);
  Scenery::addMotes(*area.root, region).add<FollowCamera>();
}

}  // namespace VYR2
