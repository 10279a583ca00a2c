/*
 * Fills the finished areas with what their plans list: creatures, veins, items, pools and magma.
 * buildAreaContents goes through scene.areas, which must hold the built areas by then, and hands
 * each placement to its helper. Most placements become a SponePoint holding what appears and how
 * long it takes to return, while one kind of creature, the pools and the magma are put straight
 * into the area.
 */
#include "platform/io/content.h"
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/actors/creatures.h"
#include "scenes/vyr2/core/world.h"
#include "scenes/vyr2/items/field_items.h"
#include "vyr2/actors/volcano_maguma.h"
#include "vyr2/core/spone_point.h"

namespace VYR2 {
namespace {

using SponeType = SponePoint::SponeType;

// The group's time is the fallback for a kind with no entry under exceptions. It is read on every
// call, even where an exception then wins.
double respawnMinutes(const char* group, std::string_view kind) {
  const Content times = Content::load("content/vyr2/respawn.yaml");
  return times["exceptions"].get(kind, times[group].as<double>());
}

// Sets only what the points have in common. The caller still owes the point its sponeTime, and a
// template or a side picture.
template <class Kind>
Ref<SponePoint> addPoint(const BuiltArea& area, const Placement<Kind>& placement, SponeType type) {
  const Ref<SponePoint> point =
      area.add("SponePoint", area.plan.soil(placement.x)).template add<SponePoint>();
  point->sponeArea = area.plan.area;
  point->sponeType = type;
  point->objTag = placement.tag;
  return point;
}

void addCreature(const BuiltArea& area, const Placement<EnemyKind>& creature) {
  const AreaPlan& plan = area.plan;
  // The first exit in the plan counts as the way home, so a plan with creatures needs at least one
  // exit.
  const bool homeIsToTheRight = plan.arrivalX(plan.exits.front()) > creature.x;
  // She never comes back, and the story has to find her.
  if (creature.kind == EnemyKind::whiteMonster) {
    const Ref<EnemyController> woman =
        placeCreature(*area.root, creature.kind, plan.area, plan.soil(creature.x));
    if (homeIsToTheRight) woman->SetRightDirection();
    return;
  }
  const Ref<SponePoint> point = addPoint(area, creature, SponeType::Enemy);
  point->sponeObj = creatureTemplate(creature.kind);
  point->sponeTime = respawnMinutes("creatures", enumName(creature.kind));
  // Added to the soil height that addPoint gave, so it has to come after that call.
  point->object().localPosition.y += flightHeight(creature.kind);
  point->object().turned = homeIsToTheRight;
}

// Only a vein in the road gets a template and drops. One at the side gets a picture built on the
// point itself.
void addVein(const BuiltArea& area, const Placement<std::string>& vein, bool inRoad) {
  const Ref<SponePoint> point = addPoint(area, vein, inRoad ? SponeType::Vein : SponeType::Vein_Side);
  point->sponeTime = respawnMinutes("veins", vein.kind);
  if (inRoad) {
    point->sponeObj = roadVeinTemplate(vein.kind);
    point->drops = veinDrops(vein.kind);
  } else {
    point->veinSide_image = buildSideVein(point->object(), vein.kind);
  }
}

void addItem(const BuiltArea& area, const Placement<ItemList>& item) {
  const Ref<SponePoint> point = addPoint(area, item, SponeType::Item);
  point->sponeObj = itemTemplate(item.kind);
  point->sponeTime = respawnMinutes("items", enumName(item.kind));
}

void addPool(const BuiltArea& area, const Placement<PoolKind>& placement) {
  const std::string kind(enumName(placement.kind));
  Object& pool = area.add(kind, area.plan.soil(placement.x));
  pool.tag = kind + "Pool";
  pool.add<Shape>(Vec2{AreaPlan::poolWidth, 1});
  addFigure(pool, "effects/pool_" + kind, "effects/liquid", Sorting::decals);
}

// Each bank's barrier watches its half of the flow, so whoever is left standing in it is put ashore.
void addBank(const BuiltArea& area, Object& banks, StopPoint::StopType type) {
  // The left type goes on the right bank and the right type on the left. If half were 3, the left
  // type would stand at +3 with a trigger 3 wide, moved by -1.5, and so cover 0 to 3.
  constexpr float half = AreaPlan::magmaWidth / 2;
  const float outward = type == StopPoint::StopType::left ? 1 : -1;
  Object& barrier = area.addBarrier(banks.x() + outward * half, type);
  barrier.setParent(&banks);
  const Ref<Shape> trigger = barrier.get<Shape>();
  trigger->size.x = half;
  trigger->offset.x = -outward * half / 2;
}

void addMagma(BuiltArea& area) {
  area.magma = area.add("Maguma", area.plan.soil(area.plan.xOfCell(*area.plan.magmaCell)));
  addFigure(area.magma->addChild("Flow"), "effects/magma", "effects/liquid", Sorting::decals);
  // Both barriers hang under one object, so VolcanoMaguma holds the pair through its single
  // stopPoint.
  Object& banks = area.magma->addChild("Banks");
  addBank(area, banks, StopPoint::StopType::left);
  addBank(area, banks, StopPoint::StopType::right);
  area.magma->add<VolcanoMaguma>()->stopPoint = banks;
}

}  // namespace

void buildAreaContents(MainScene& scene) {
  for (BuiltArea& area : scene.areas) {
    const AreaPlan& plan = area.plan;
    for (const auto& creature : plan.creatures) addCreature(area, creature);
    // The first vein of the plan is the one in the road. The test compares addresses, so the loop
    // must go by reference: with a copy no vein would match.
    for (const auto& vein : plan.veins) addVein(area, vein, &vein == &plan.veins.front());
    for (const auto& item : plan.items) addItem(area, item);
    for (const auto& pool : plan.pools) addPool(area, pool);
    if (plan.magmaCell) addMagma(area);
  }
}

}  // namespace VYR2
