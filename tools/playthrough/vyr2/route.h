#pragma once

#include "vyr2/core/area_plan.h"

namespace VYR2 {

struct Route {
  const ExitPlan* firstExit = nullptr;  // null when he is there already
  float batteryOnFoot = 0;              // without drinks
  float secondsOnFoot = 0;
};

// The cheapest way from a place to an area.
Route routeTo(AreaList from, float x, AreaList target);

float exitX(const AreaPlan& plan, const ExitPlan& exit);

}  // namespace VYR2
