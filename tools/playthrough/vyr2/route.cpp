/*
 * Finds the way that costs least battery by extending the cheapest place reached so far, so the
 * first time the target comes up ends the search. The target must be reachable, as there is no
 * other end.
 */
#include "playthrough/vyr2/route.h"

#include <map>
#include <set>

namespace VYR2 {
namespace {

constexpr float unitsPerSecond = 6;

float drainIn(const AreaPlan& plan) {
  using enum AreaTemperature;
  return plan.temperature == hot || plan.temperature == Snowstorm ? 3 : plan.temperature == Snow ? 2 : 1;
}

}  // namespace

float exitX(const AreaPlan& plan, const ExitPlan& exit) {
  if (!isSide(exit.side)) return plan.xOfCell(static_cast<float>(exit.cell));
  return exit.side == Exit::Left ? plan.left() : plan.right();
}

Route routeTo(AreaList from, float x, AreaList target) {
  struct Reached {
    AreaList area;
    float x;
    const ExitPlan* firstExit;
    float seconds = 0;
  };
  std::multimap<float, Reached> open{{0, {from, x, nullptr}}};
  std::set<const ExitPlan*> taken;
  for (;; open.erase(open.begin())) {
    const auto [cost, at] = *open.begin();
    if (at.area == target) return {at.firstExit, cost, at.seconds};
    const AreaPlan& plan = planOf(at.area);
    for (const ExitPlan& exit : plan.exits) {
      // An area reached again adds nothing, its exits being taken already.
      if (!taken.insert(&exit).second) continue;
      const AreaPlan& next = planOf(exit.to);
      // An exit 30 units away takes 1 + 30 / 6 = 6 seconds, which in Snow, at 2 a second, costs
      // 12.
      const float seconds = 1 + std::abs(exitX(plan, exit) - at.x) / unitsPerSecond;
      open.insert({cost + seconds * drainIn(plan),
                   {exit.to, next.arrivalX(*next.exitTo(at.area)), at.firstExit ? at.firstExit : &exit,
                    at.seconds + seconds}});
    }
  }
}

}  // namespace VYR2
