#pragma once

#include <string>

#include "platform/core/math.h"

namespace VYR1 {

// Where the player and the buggy stand, as a new launch finds them: he on foot, and neither in a lake, which
// only a rider crosses. Every save of the field that writes where they are takes it from here.
struct Standings {
  Vec2 player, buggy;
};

// The live game's, made sound: whoever is in the water is brought to the near shore, the buggy beside him.
Standings standingsNow();
// Writes both places and facings, the buggy's scene and the camera's place; the caller saves. The player's
// scene is the arrival's, or the ending's that is under way.
void storeStandings();
// In the water of the scene's lake, if it has one.
bool inLake(std::string_view scene, float x);
// A place that a stored game left in a lake, brought to its near shore.
Vec2 ashore(std::string_view scene, Vec2 place);

struct Parking {
  std::string scene;
  Vec2 place;

  bool operator==(const Parking&) const = default;
};

// Where the buggy must stand so that a player who stands at `player` in `playerScene` can walk to it: where
// it is, if he can; else towed to the shore of his side of the water.
Parking withinReach(const Parking& parked, const std::string& playerScene, Vec2 player);

}  // namespace VYR1
