/*
 * Checks the world's data rather than its play: areas, exits, creatures, finds and warps are read
 * as tables, and no game is started. Small helpers turn a spot in an area into an x or a map cell,
 * which the tests compare between neighbouring areas or against the creatures' ranges.
 */
#include <set>

#include "platform/io/content.h"
#include "platform/render/picture.h"
#include "scenes/vyr1/items/field_items.h"
#include "support/game.h"
#include "vyr1/world/areas.h"
#include "vyr1/world/map.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

// On a tie the earlier cell stays, as only a smaller distance replaces it. The area must have at
// least one cell.
Cell cellNear(const Area& area, float x) {
  size_t nearest = 0;
  for (size_t i = 0; i < area.cells.size(); ++i) {
    if (std::abs(area.cellX(i) - x) < std::abs(area.cellX(nearest) - x)) nearest = i;
  }
  return area.cells[nearest];
}

// A spot's own x goes first; without one, the arrival at its end of the area counts.
float xOf(const Area& area, const Area::Spot& spot) { return spot.x.value_or(area.arrival(spot.end).x); }

// Of the finds, only those called "shitai" count as places to keep creatures away from.
std::vector<float> restingPlaces(const Area& area) {
  std::vector<float> places;
  for (const Area::Exit& exit : area.exits) places.push_back(xOf(area, exit.from));
  if (area.pad) places.push_back(area.pad->x);
  for (const Area::Placed& find : area.finds) {
    if (find.what == "shitai") places.push_back(find.x);
  }
  return places;
}

TEST(Vyr1Content, TheAreasHoldExactlyTheCellsThatCompleteTheMap) {
  std::set<std::pair<int, int>> cells;
  for (const Area& area : allAreas()) {
    // Neighbours share the cell at their crossing, and the set counts it once.
    for (const Cell cell : area.cells) cells.insert({cell.x, cell.y});
  }
  EXPECT_EQ(allAreas().size(), 35u);
  EXPECT_EQ(cells.size(), size_t{map::cellsInWorld});
}

TEST(Vyr1Content, EveryExitHasAWayBackAndStaysOnItsCell) {
  for (const Area& area : allAreas()) {
    for (const Area::Exit& exit : area.exits) {
      SCOPED_TRACE(area.name + " to " + exit.to);
      const Area& next = *findArea(exit.to);
      // A second exit back to the same area fails just as a missing one does.
      EXPECT_EQ(std::ranges::count(next.exits, area.name, &Area::Exit::to), 1);
      EXPECT_EQ(cellNear(area, xOf(area, exit.from)), cellNear(next, xOf(next, exit.at)));
    }
  }
}

TEST(Vyr1Content, NoCreatureStartsInSightOfAnArrivalAPadOrABody) {
  const Content creatures = Content::load("content/vyr1/creatures.yaml");
  for (const Area& area : allAreas()) {
    for (const Area::Placed& creature : area.creatures) {
      for (const float place : restingPlaces(area)) {
        // The first of the creature's `ranges` is the least distance allowed; exactly that
        // distance passes.
        EXPECT_GE(std::abs(creature.x - place), creatures[creature.what]["ranges"].as<Vec3>().x)
            << area.name << ": " << creature.what << " at " << creature.x;
      }
    }
  }
}

TEST(Vyr1Content, FindsLieWithinReachAndOutOfTheWater) {
  for (const Area& area : allAreas()) {
    for (const Area::Placed& find : area.finds) {
      SCOPED_TRACE(area.tagOf(find.what, find.ordinal));
      EXPECT_TRUE(isGatherable(find.what));
      EXPECT_TRUE(find.x >= area.left.x && find.x <= area.right.x);
      // The strict comparisons let a find lie right on the shore.
      EXPECT_FALSE(area.lake && find.x > area.lake->left && find.x < area.lake->right);
    }
  }
}

TEST(Vyr1Content, EveryWarpLandsOnItsPad) {
  for (const WarpSite& site : warpSites()) {
    const auto& pad = findArea(site.destination.nextArea)->pad;
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->tag, site.tag);
    // Compared exactly, so the destination and the pad must carry the very same number.
    EXPECT_EQ(pad->x, site.destination.nextPos.x);
  }
}

}  // namespace

}  // namespace VYR1
