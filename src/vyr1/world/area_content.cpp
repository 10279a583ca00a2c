/*
 * Turns the area files into the list of Area values that the field scenes are looked up in. The
 * first call of allAreas() reads every file, and readArea() fills one area per row with the help
 * of readWays(), readTerrain() and readContents(). The targets of the exits are checked only after
 * all files are read, because an exit may lead to an area that comes later.
 */
#include "platform/io/content.h"
#include "vyr1/world/areas.h"

namespace VYR1 {
namespace {

// Takes "left", "right" or a number. A number becomes a place on the way, and its `end` stays
// Left, so code must look at `x` before it takes `end` for an end of the scene.
Area::Spot readSpot(const Content& node) {
  const std::string word = node.as<std::string>();
  if (word == "left") return {Facing::Left, {}};
  if (word == "right") return {Facing::Right, {}};
  return {Facing::Left, node.as<float>()};
}

std::vector<Area::Placed> readPlaced(const Content& row, std::string_view key) {
  std::vector<Area::Placed> all;
  for (const auto& [what, places] : row.entries(key)) {
    // Counts anew for each kind: three places under one key get 1, 2 and 3. Ordinals follow the
    // order in the file, so reordering places renumbers them.
    int ordinal = 0;
    for (const Content& x : places.items()) all.push_back({what, x.as<float>(), ++ordinal});
  }
  return all;
}

void readWays(Area& area, const Content& row) {
  for (const Vec2 cell : row["cells"].as<std::vector<Vec2>>()) {
    // Cells are read as float pairs and lose any fraction here.
    area.cells.push_back({static_cast<int>(cell.x), static_cast<int>(cell.y)});
  }
  for (const Content& exit : row.items("exits")) {
    exit.allowKeys({"from", "to", "at"});
    area.exits.push_back({readSpot(exit["from"]), exit["to"].as<std::string>(), readSpot(exit["at"])});
  }
}

void readTerrain(Area& area, const Content& row) {
  if (row.has("lake")) {
    const Vec2 shores = row["lake"].as<Vec2>();
    // The pair holds the x of the left and right shores, not a point.
    area.lake = {shores.x, shores.y};
  }
  if (row.has("cliff")) {
    const Content cliff = row["cliff"].allowKeys({"jump", "land", "parking", "cameraY"});
    area.cliff = {cliff["jump"].as<Vec2>(), cliff["land"].as<Vec2>(), cliff["parking"].as<float>(),
                  cliff["cameraY"].as<float>()};
  }
  if (row.has("slope")) {
    const Content slope = row["slope"].allowKeys({"from", "to"});
    area.slope = {slope["from"].as<Vec2>(), slope["to"].as<Vec2>()};
  }
}

void readContents(Area& area, const Content& row) {
  area.creatures = readPlaced(row, "creatures");
  // One facing serves all creatures of the area.
  area.creatureFacing = row.get("creaturesFaceRight", false) ? Facing::Right : Facing::Left;
  area.finds = readPlaced(row, "finds");
  area.landmarks = readPlaced(row, "landmarks");
  area.marks = readPlaced(row, "marks");
  area.puddles = row.get("puddles", std::vector<float>{});
  if (row.has("ship")) area.ship = row["ship"].as<float>();
  if (row.has("ruins")) area.ruins = row["ruins"].as<float>();
  if (row.has("pad")) {
    const Content pad = row["pad"].allowKeys({"x", "tag"});
    area.pad = {pad["x"].as<float>(), pad["tag"].as<int>()};
  }
}

Area readArea(const std::string& name, const Content& row) {
  // A new key in the area files must be added here as well as read below.
  row.allowKeys({"region", "air",       "background", "zone",    "y",         "left",
                 "right",  "camera",    "cells",      "exits",   "creatures", "creaturesFaceRight",
                 "finds",  "landmarks", "marks",      "puddles", "pad",       "ship",
                 "ruins",  "lake",      "cliff",      "slope"});
  Area area;
  area.name = name;
  area.region = row["region"].as<std::string>();
  area.air = row.get("air", "");
  area.background = row["background"].as<Background>();
  area.zone = row["zone"].as<Zone>();
  area.y = row["y"].as<float>();
  area.left = row["left"].as<Vec2>();
  area.right = row["right"].as<Vec2>();
  // The camera pair is a range of x: its first number is the lower bound, its second the upper.
  area.cameraMin = row["camera"].as<Vec2>().x;
  area.cameraMax = row["camera"].as<Vec2>().y;
  readWays(area, row);
  readTerrain(area, row);
  readContents(area, row);
  return area;
}

std::vector<Area> readAreas() {
  std::vector<Area> areas;
  std::vector<Content> targets;
  for (const std::string& file : Content::filesIn("content/vyr1/areas")) {
    for (const auto& [name, row] : Content::load(file).entries()) {
      areas.push_back(readArea(name, row));
      // The node is kept rather than its text, so that a bad target can be reported through it
      // below.
      for (const Content& exit : row.items("exits")) targets.push_back(exit["to"]);
    }
  }
  for (const Content& target : targets) {
    // Exactly one match is required, so a target that names no area and one whose name two rows
    // share both fail. destinationOf() relies on this when it dereferences findArea().
    if (std::ranges::count(areas, target.as<std::string>(), &Area::name) != 1) target.fail("no such area");
  }
  return areas;
}

}  // namespace

const std::vector<Area>& allAreas() {
  // Never changed after loading, so the pointers that findArea() hands out stay valid.
  static const std::vector<Area> areas = readAreas();
  return areas;
}

}  // namespace VYR1
