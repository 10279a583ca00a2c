#pragma once

#include "scenes/vyr2/core/main_scene.h"

struct Region;

// The builders of the main scene's world, in the order in which they are needed.
namespace VYR2 {

// The camera with its backdrop, and the `AreaController`.
void buildView(MainScene& scene);
// The minimap, the opened map and the pins.
void buildMap(MainScene& scene);
// Every area with its ends, cells, scenery and weather.
void buildAreas(MainScene& scene);
void buildExits(MainScene& scene);
// Respawn points, pools and magma.
void buildAreaContents(MainScene& scene);
void buildPlayer(MainScene& scene);

const Region& regionOf(AreaKind kind);
// Layers, ground, landmark and props.
void dressArea(BuiltArea& area);

}  // namespace VYR2
