#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "vyr2/actors/enemy_kind.h"
#include "vyr2/core/map_data.h"
#include "vyr2/core/save_status.h"
#include "vyr2/items/item_list.h"

// The world as content/vyr2/areas.yaml lays it out. All places are in world units.
namespace VYR2 {

NAMED_ENUM(PoolKind, water, poison);

struct ExitPlan {
  Exit side = Exit::None;
  AreaList to = AreaList::BaseCamp;
  int cell = 0;
};

template <class Kind>
struct Placement {
  Kind kind{};
  std::string tag;  // "IceArea2_cold_1"
  float x = 0;
  bool fixed = false;  // put in a cell by hand, not spread
};

struct AreaPlan {
  static constexpr float cellWidth = 12;
  static constexpr float magmaWidth = 4, poolWidth = 4;

  AreaList area = AreaList::BaseCamp;
  AreaTemperature temperature = AreaTemperature::Normal;
  std::string weather, landmark;
  int music = 0;
  MapColorList shade = MapColorList::None;
  int row = 0, firstCell = 0, lastCell = 0;
  // The middle of the view's height, at the x that cell 64 would have.
  Vec2 origin;
  float landmarkX = 0;
  // The first is its way home.
  std::vector<ExitPlan> exits;
  std::vector<Placement<EnemyKind>> creatures;
  // The first stands in the road, the others beside it.
  std::vector<Placement<std::string>> veins;
  std::vector<Placement<ItemList>> items;
  std::vector<Placement<PoolKind>> pools;
  std::optional<int> magmaCell;
  // The cells between whose middles the ground rises by `slopeRise`, to the right.
  std::optional<int> slopeCell;
  // Cells whose middles the story takes.
  std::vector<int> storyCells;
  bool buggyReset = true;
  // The way on that one who went ahead marked, with a sign inside the way home and one at each dead end.
  std::optional<AreaList> signpost;

  static constexpr float slopeRise = 1;

  float xOfCell(float cell) const;
  float left() const { return xOfCell(firstCell) - cellWidth / 2; }
  float right() const { return xOfCell(lastCell) + cellWidth / 2; }
  float centre() const { return (left() + right()) / 2; }
  // The ground line: where the player's object is when he stands at x.
  Vec2 standing(float x) const;
  // Where his feet are then, `feetDepth` lower. Whatever has its origin on the ground goes here.
  Vec2 soil(float x) const { return standing(x) - Vec2{0, feetDepth}; }
  static constexpr float feetDepth = 0.913f;

  // Where one who comes in through this exit stands, and how he faces: toward the middle, and beside a trail.
  float arrivalX(const ExitPlan& exit) const;
  PlayerDirection arrivalFacing(const ExitPlan& exit) const;
  // Null if there is none.
  const ExitPlan* exitTo(AreaList neighbour) const;
};

// In the order of `AreaList`.
const std::vector<AreaPlan>& areaPlans();
inline const AreaPlan& planOf(AreaList area) { return areaPlans().at(static_cast<size_t>(area)); }

// Gives a place to each thing that is not fixed; false if there is no room.
bool spreadContents(AreaPlan& plan);

}  // namespace VYR2
