/*
 * Looks for a way through the areas by extending the shortest stretch covered so far, where
 * passable decides what can be reached from a given spot. Of the way found only the first exit and
 * the length are handed back, so the caller has to ask again in the next area.
 */
#include "playthrough/vyr1/route.h"

#include <algorithm>
#include <map>
#include <set>

namespace VYR1 {
namespace {

bool passable(const Area& area, float from, float to, bool riding) {
  if (area.cliff) {
    const bool fromTop = from <= area.cliff->jump.x, toTop = to <= area.cliff->jump.x;
    return fromTop == toTop || (fromTop && !riding);
  }
  if (riding || !area.lake) return true;
  // A walker is on one of the shores, though he may have a foot in the water.
  const auto [left, right] = *area.lake;
  // With shores at 10 and 20 the middle is 15: a walker at 12 belongs to the left and can reach 10
  // or less, one at 17 can reach 20 or more.
  return from < (left + right) / 2 ? to <= left : to >= right;
}

}  // namespace

float exitX(const Area& area, const Area::Exit& exit) {
  return exit.from.x.value_or(area.endX(exit.from.end));
}

Place placeOf(std::string_view scene, std::string_view find) {
  const Area* area = findArea(scene);
  return {area, std::ranges::find(area->finds, find, &Area::Placed::what)->x};
}

std::optional<Route> findRoute(Place from, Place to, bool riding) {
  struct Reached {
    Place place;
    const Area::Exit* firstExit;
  };
  std::multimap<float, Reached> open{{0, {from, nullptr}}};
  std::set<const Area::Exit*> taken;
  // An entry added in the body is never shorter than the current one, and equal keys go behind it,
  // so begin() is still the entry just extended when it is erased.
  for (; !open.empty(); open.erase(open.begin())) {
    const auto [length, at] = *open.begin();
    const auto [area, x] = at.place;
    if (area == to.area && passable(*area, x, to.x, riding))
      return Route{at.firstExit, length + std::abs(to.x - x)};
    for (const Area::Exit& exit : area->exits) {
      // Taking an exit only once brings the search to an end where areas form a ring.
      if (!passable(*area, x, exitX(*area, exit), riding) || !taken.insert(&exit).second) continue;
      const Place arrival{findArea(exit.to), destinationOf(exit).nextPos.x};
      open.insert(
          {length + std::abs(exitX(*area, exit) - x), {arrival, at.firstExit ? at.firstExit : &exit}});
    }
  }
  return std::nullopt;
}

}  // namespace VYR1
