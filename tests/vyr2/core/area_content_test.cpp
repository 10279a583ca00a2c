/*
 * Checks the area plans as data: their cells, exits, ways home, signs, placements and the assets
 * they name. The tests read the shared list from areaPlans(), follow links between areas through
 * planOf() and change nothing, so their order does not matter. Sets that must catch a clash
 * between two areas are declared outside the loop over the plans.
 */
#include <set>

#include "platform/io/content.h"
#include "platform/render/picture.h"

#include "support/game.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/map_manager.h"

namespace VYR2 {
namespace {

// Hands over the entries of three lists, so visit must accept each list's type, as a generic
// lambda does. Creatures are left out, since they need a wider gap.
template <class Visit>
void forEachThing(const AreaPlan& plan, Visit visit) {
  for (const auto& vein : plan.veins) visit(vein);
  for (const auto& item : plan.items) visit(item);
  for (const auto& pool : plan.pools) visit(pool);
}

TEST(AreaContent, CellsAreDistinctAndMakeUpTheWholeMap) {
  std::set<std::pair<int, int>> cells;
  for (const AreaPlan& plan : areaPlans()) {
    for (int cell = plan.firstCell; cell <= plan.lastCell; ++cell) {
      EXPECT_TRUE(cells.emplace(cell, plan.row).second) << enumName(plan.area) << " overlaps at " << cell;
    }
  }
  // A repeated cell is not counted twice, so a smaller size here means a repeat or a gap.
  EXPECT_EQ(cells.size(), size_t{MapManager::cellCount});
}

// Loading has already refused an exit without a way back.
TEST(AreaContent, ExitsJoinCellsThatMeetOnTheMap) {
  for (const AreaPlan& plan : areaPlans()) {
    for (const ExitPlan& exit : plan.exits) {
      SCOPED_TRACE(testing::Message() << enumName(plan.area) << " to " << enumName(exit.to));
      const AreaPlan& target = planOf(exit.to);
      // Right gives 1, Left -1, Front and Back 0. The way back from a right exit at cell 60 must
      // be at cell 61, while a front exit keeps its cell and adds 4 to the row.
      const int across = (exit.side == Exit::Right) - (exit.side == Exit::Left);
      const int down = (exit.side == Exit::Front) - (exit.side == Exit::Back);
      EXPECT_EQ(target.exitTo(plan.area)->cell, exit.cell + across);
      EXPECT_EQ(target.row, plan.row + 4 * down);
    }
  }
}

TEST(AreaContent, FirstExitsLeadHomeFromEverywhere) {
  for (const AreaPlan& plan : areaPlans()) {
    AreaList area = plan.area;
    // A route without repeats takes fewer steps than there are areas, so the bound only ends a
    // ring of first exits.
    for (size_t i = 0; i < areaPlans().size() && area != AreaList::BaseCamp; ++i)
      area = planOf(area).exits[0].to;
    EXPECT_EQ(area, AreaList::BaseCamp) << enumName(plan.area);
  }
}

// Each sign stands inside the way home, so the next area on the road must be entered by its own way home.
TEST(AreaContent, AniksSignsLeadFromBesideTheBaseToWhereHeLies) {
  std::vector<AreaList> road{AreaList::NormalArea11};
  while (planOf(road.back()).signpost && road.size() <= areaPlans().size()) {
    const AreaList next = *planOf(road.back()).signpost;
    EXPECT_EQ(planOf(next).exits.front().to, road.back()) << enumName(next);
    road.push_back(next);
  }
  EXPECT_EQ(road.back(), AreaList::PoisonAArea8);
  EXPECT_FALSE(planOf(road.back()).storyCells.empty());
  // Each area on the road but the last has a sign: four areas account for three, and one more must
  // stand elsewhere.
  const auto signposted =
      std::ranges::count_if(areaPlans(), [](const AreaPlan& plan) { return plan.signpost.has_value(); });
  EXPECT_EQ(size_t(signposted), road.size() - 1) << "a sign off the road";
}

TEST(AreaContent, TagsAreUniqueAndNothingCrowdsAnArrivalOrTheMagma) {
  std::set<std::string> tags;
  for (const AreaPlan& plan : areaPlans()) {
    const auto check = [&](const auto& placement, float fromArrivals) {
      EXPECT_TRUE(tags.insert(placement.tag).second) << placement.tag;
      // A fixed placement must still have a unique tag, but is free of the distances below.
      if (placement.fixed) return;
      for (const ExitPlan& exit : plan.exits) {
        EXPECT_GE(std::abs(placement.x - plan.arrivalX(exit)), fromArrivals) << placement.tag;
      }
      if (!plan.magmaCell) return;
      EXPECT_GE(std::abs(placement.x - plan.xOfCell(*plan.magmaCell)), 6) << placement.tag;
    };
    for (const auto& creature : plan.creatures) check(creature, 8);
    forEachThing(plan, [&](const auto& thing) { check(thing, 3); });
  }
}

TEST(AreaContent, EveryAreaHasALandmarkOfItsOwnAndKnownMusicAndWeather) {
  std::set<std::string> landmarks;
  for (const AreaPlan& plan : areaPlans()) {
    SCOPED_TRACE(enumName(plan.area));
    EXPECT_TRUE(Picture::exists("landmarks/" + plan.landmark));
    EXPECT_TRUE(landmarks.insert(plan.landmark).second);
    EXPECT_TRUE(Content::load("content/vyr2/sound.yaml")["music"].has(std::to_string(plan.music)));
    EXPECT_TRUE(plan.weather.empty() || Content::load("content/weather.yaml").has(plan.weather));
  }
}

}  // namespace
}  // namespace VYR2
