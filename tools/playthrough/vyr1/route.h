#pragma once

#include <optional>
#include <string_view>

#include "vyr1/world/areas.h"

namespace VYR1 {

struct Place {
  const Area* area = nullptr;
  float x = 0;
};

struct Route {
  const Area::Exit* firstExit = nullptr;  // null when the place lies straight ahead
  float length = 0;
};

// The shortest way, if there is one: only a walker jumps off the cliff, and only a rider crosses water.
std::optional<Route> findRoute(Place from, Place to, bool riding);

float exitX(const Area& area, const Area::Exit& exit);
// Where that thing lies in that scene, by the name that the area's content gives it.
Place placeOf(std::string_view scene, std::string_view find);

}  // namespace VYR1
