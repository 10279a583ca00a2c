#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/io/enum_names.h"
#include "vyr1/world/facing.h"

namespace VYR1 {

NAMED_ENUM(Zone, normal, snow, blizzard, hot);
NAMED_ENUM(Background, plain = 1, snow, blizzard, hot, cave);

constexpr const char* baseScene = "main2";

struct Cell {
  int x = 0, y = 0;
  bool operator==(const Cell&) const = default;
};

// Where a scene change puts the player, the camera and the two parallax layers.
struct Destination {
  std::string nextArea;
  Vec2 nextPos;
  Facing nextMuki = Facing::Right;
  Vec2 nextCameraPos, nextBackPos, nextFrontPos;
};

// One field scene, as content/vyr1/areas/ describes it.
struct Area {
  // An end of the scene or, if `x` is set, a place on the way.
  struct Spot {
    Facing end = Facing::Left;
    std::optional<float> x;
  };
  struct Exit {
    Spot from;
    std::string to;
    Spot at;
  };
  struct Placed {
    std::string what;
    float x = 0;
    int ordinal = 1;  // among those of its kind in this area
  };
  struct Pad {
    float x = 0;
    int tag = 0;
  };
  // Water that only the buggy crosses.
  struct Lake {
    float left = 0, right = 0;

    // The first dry place on the side of the base.
    Vec2 nearShore() const;
  };
  struct Cliff {
    Vec2 jump, land;
    float parking = 0;
    float cameraY = 0;
  };
  struct Slope {
    Vec2 from, to;

    float heightAt(float x) const;
  };

  // How far beyond an arrival place the scene ends.
  static constexpr float endMargin = 2.5f;

  std::string name, region, air;
  Background background = Background::plain;
  Zone zone = Zone::normal;
  float y = 0;       // of a standing player
  Vec2 left, right;  // the arrival places
  float cameraMin = 0, cameraMax = 0;
  std::vector<Cell> cells;
  std::vector<Exit> exits;
  std::vector<Placed> creatures, finds, landmarks, marks;
  Facing creatureFacing = Facing::Left;
  std::vector<float> puddles;
  std::optional<Pad> pad;
  std::optional<float> ship, ruins;
  std::optional<Lake> lake;
  std::optional<Cliff> cliff;
  std::optional<Slope> slope;

  Vec2 arrival(Facing end) const { return end == Facing::Left ? left : right; }
  float endX(Facing end) const { return arrival(end).x + sign(end) * endMargin; }
  const Exit* exitAt(Facing end) const;
  // The position of a player who stands at `x`.
  Vec2 standingAt(float x) const;
  // The x of the map point of `cells[index]`.
  float cellX(size_t index) const;
  // The cell whose map point lies nearest `x`.
  Cell cellAt(float x) const;
  // Unique in the game, such as "a2_un1".
  std::string tagOf(const std::string& code, int ordinal) const;
  Destination destinationAt(Vec2 place, Facing facing) const;
};

const std::vector<Area>& allAreas();
// Null if no field scene has that name.
const Area* findArea(std::string_view sceneName);
const Area* currentArea();
inline bool isFieldScene(std::string_view sceneName) { return findArea(sceneName) != nullptr; }
Destination destinationOf(const Area::Exit& exit);

}  // namespace VYR1
