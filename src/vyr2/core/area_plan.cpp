/*
 * Reads the plan of every area from one YAML file, on the first call of areaPlans, and works out
 * positions from it. Each plan gets its extent before its contents, since cells can be checked and
 * turned into positions only when the first and last cell and the origin are known. Once all plans
 * exist, their exits are checked against each other. The AreaPlan methods then tell where a cell
 * lies and where one stands, arrives and faces.
 */
#include "vyr2/core/area_plan.h"

#include <fmt/format.h>

#include <map>

#include "platform/io/content.h"
#include "platform/io/text.h"
#include "vyr2/core/camera_controller.h"

namespace VYR2 {
namespace {

constexpr float middleCell = 64;
// Far enough apart that a parked buggy or a camp never shows in another area.
constexpr float spaceBetweenAreas = 40;
constexpr float arrivalInset = 5;
// One who comes up or down a trail stands beside it, so that neither he nor his buggy and its buttons cover
// its arrow.
constexpr float besideTrail = 3;

// "name" or "name@cell".
struct Entry {
  std::string name;
  // Empty when the file names no cell; such a placement reaches spreadContents with x 0 and fixed
  // false.
  std::optional<int> cell;
};

Entry readEntry(const Content& node, const AreaPlan& plan) {
  const std::string text = node.as<std::string>();
  const size_t mark = text.find('@');
  if (mark == std::string::npos) return {text, {}};
  const std::optional<int> cell = parseInt(std::string_view(text).substr(mark + 1));
  // Both ends count as inside: with cells 60 to 68, "@68" is accepted and "@69" is refused.
  if (!cell || *cell < plan.firstCell || *cell > plan.lastCell) node.fail("no such cell in this area");
  return {text.substr(0, mark), cell};
}

template <class Kind>
Kind kindNamed(const std::string& name, const Content& node) {
  // Enum kinds must match a known name. A string kind, as used for veins, is taken as written,
  // with no check here.
  if constexpr (std::is_enum_v<Kind>) {
    const std::optional<Kind> kind = parseEnum<Kind>(name);
    if (!kind) node.fail("unknown name " + name);
    return *kind;
  } else {
    return name;
  }
}

template <class Kind>
std::vector<Placement<Kind>> readPlacements(const std::vector<Content>& nodes, const AreaPlan& plan) {
  std::vector<Placement<Kind>> placements;
  // Counts run per name within one list, so the second Knife among the items of IceArea2 is tagged
  // IceArea2_Knife_2. Putting another Knife before it would change its tag.
  std::map<std::string, int> counts;
  for (const Content& node : nodes) {
    const auto [name, cell] = readEntry(node, plan);
    placements.push_back({.kind = kindNamed<Kind>(name, node),
                          .tag = fmt::format("{}_{}_{}", enumName(plan.area), name, ++counts[name]),
                          .x = cell ? plan.xOfCell(*cell) : 0,
                          .fixed = cell.has_value()});
  }
  return placements;
}

ExitPlan readExit(const Content& node, const AreaPlan& plan) {
  const auto [name, cell] = readEntry(node, plan);
  const Exit side = kindNamed<Exit>(name, node);
  // The two must differ: a side exit with a cell and a Back exit without one are both refused.
  if (isSide(side) == cell.has_value()) node.fail("a Back or Front exit names its cell, and no other does");
  // The key names the area that the exit leads to. A side exit takes the cell at its own end, Left
  // the first and Right the last.
  return {side, node.key().as<AreaList>(),
          cell.value_or(side == Exit::Left ? plan.firstCell : plan.lastCell)};
}

void readExtent(const Content& node, AreaPlan& plan) {
  const auto cells = node["cells"].as<std::vector<int>>();
  if (cells.size() != 2 || cells[0] > cells[1]) node["cells"].fail("expected the first and the last cell");
  plan.firstCell = cells[0];
  plan.lastCell = cells[1];
  plan.row = node["row"].as<int>();
  // By default areas are stacked downwards by their number: NormalArea3, number 3, has its origin
  // at y -120.
  plan.origin = node.get("origin", Vec2{0, -spaceBetweenAreas * static_cast<int>(plan.area)});
  // Needs the cells read above, against which a trail's cell is checked.
  for (const auto& [target, exit] : node.entries("exits")) plan.exits.push_back(readExit(exit, plan));
  if (plan.exits.empty()) node.fail("an area needs a way home");
  if (node.has("magma")) plan.magmaCell = node["magma"].as<int>();
  if (node.has("slope")) plan.slopeCell = node["slope"].as<int>();
}

void readContents(const Content& node, AreaPlan& plan) {
  plan.storyCells = node.get("storyCells", std::vector<int>{});
  plan.creatures = readPlacements<EnemyKind>(node.items("creatures"), plan);
  plan.veins = readPlacements<std::string>(node.items("veins"), plan);
  plan.items = readPlacements<ItemList>(node.items("items"), plan);
  plan.pools = readPlacements<PoolKind>(node.items("pools"), plan);
  // Comes after all the lists are filled, because it works on the whole plan and may find too
  // little room for it.
  if (!spreadContents(plan)) node.fail("there is no room for all that this area holds");
}

// The middle of the area, or half a cell on where a trail leaves from there.
float freeMiddleCell(const AreaPlan& plan) {
  // Cells 60 to 68 give 64, and an exit there moves the result to 64.6. Cells 60 to 67 give 63.5,
  // which no exit's whole cell can equal.
  const float middle = (plan.firstCell + plan.lastCell) / 2.f;
  const bool taken =
      std::ranges::any_of(plan.exits, [&](const ExitPlan& exit) { return exit.cell == middle; });
  return taken ? middle + 0.6f : middle;
}

AreaPlan readPlan(const Content& node) {
  // A new key has to be listed here as well as read below.
  node.allowKeys({"row", "cells", "shade", "climate", "weather", "music", "landmark", "landmarkCell", "exits",
                  "creatures", "veins", "items", "pools", "storyCells", "magma", "slope", "buggyReset",
                  "signpost", "origin"});
  AreaPlan plan;
  plan.area = node.key().as<AreaList>();
  readExtent(node, plan);
  readContents(node, plan);
  plan.shade = node["shade"].as<MapColorList>();
  plan.temperature = node["climate"].as<AreaTemperature>();
  plan.weather = node.get("weather", "");
  plan.music = node["music"].as<int>();
  plan.landmark = node["landmark"].as<std::string>();
  // The default looks at the plan's exits, so readExtent must have run.
  plan.landmarkX = plan.xOfCell(node.get("landmarkCell", freeMiddleCell(plan)));
  plan.buggyReset = node.get("buggyReset", true);
  if (node.has("signpost")) plan.signpost = node["signpost"].as<AreaList>();
  if (plan.signpost && !plan.exitTo(*plan.signpost))
    node["signpost"].fail("a sign points to an exit of its area");
  return plan;
}

std::vector<AreaPlan> readPlans() {
  const Content file = Content::load("content/vyr2/areas.yaml");
  std::vector<AreaPlan> plans;
  // Plans are stored in the order of the area numbers, which lets the check below use a number as
  // an index.
  for (AreaList area : enumValues<AreaList>()) plans.push_back(readPlan(file[enumName(area)]));
  // Each area has given one plan by now, so a larger file holds a name that is not in AreaList.
  if (file.entries().size() != plans.size()) file.fail("it names an area that does not exist");
  for (const AreaPlan& plan : plans) {
    for (const ExitPlan& exit : plan.exits) {
      // If an area leaves by Left to a neighbour, that neighbour must have an exit back, and it
      // must be Right.
      const ExitPlan* back = plans[static_cast<size_t>(exit.to)].exitTo(plan.area);
      if (back && back->side == opposite(exit.side)) continue;
      file[enumName(plan.area)]["exits"].fail(fmt::format("no way back from {}", enumName(exit.to)));
    }
  }
  return plans;
}

// Where one comes in: a little inside a side exit, or at the foot of a trail.
float gateX(const AreaPlan& plan, const ExitPlan& exit) {
  if (exit.side == Exit::Left) return plan.left() + arrivalInset;
  if (exit.side == Exit::Right) return plan.right() - arrivalInset;
  return plan.xOfCell(exit.cell);
}

}  // namespace

const std::vector<AreaPlan>& areaPlans() {
  // A local static is filled once, at the first call, and later calls return the same vector.
  static const std::vector<AreaPlan> plans = readPlans();
  return plans;
}

float AreaPlan::xOfCell(float cell) const { return origin.x + (cell - middleCell) * cellWidth; }

Vec2 AreaPlan::standing(float x) const {
  // The share of the slope still to climb: 1 up to slopeCell, 0.5 halfway to the next cell and 0
  // from there on. One stands lower by that share of slopeRise; without a slope it is 0.
  const float toClimb = slopeCell ? std::clamp((xOfCell(*slopeCell + 1) - x) / cellWidth, 0.f, 1.f) : 0;
  return {x, origin.y - CameraController::height - toClimb * slopeRise};
}

float AreaPlan::arrivalX(const ExitPlan& exit) const {
  if (isSide(exit.side)) return gateX(*this, exit);
  // The step aside goes the way one faces, towards the centre: a trail at x 10 with the centre at
  // 20 gives 13.
  return gateX(*this, exit) + (arrivalFacing(exit) == PlayerDirection::right ? besideTrail : -besideTrail);
}

PlayerDirection AreaPlan::arrivalFacing(const ExitPlan& exit) const {
  // Uses gateX and not arrivalX, which calls this method and would recurse without end. A gate
  // exactly at the centre counts as facing right.
  return gateX(*this, exit) <= centre() ? PlayerDirection::right : PlayerDirection::left;
}

const ExitPlan* AreaPlan::exitTo(AreaList neighbour) const {
  const auto found = std::ranges::find(exits, neighbour, &ExitPlan::to);
  // Null means that the two areas are not joined, which readPlan and readPlans both test for.
  return found == exits.end() ? nullptr : &*found;
}

}  // namespace VYR2
