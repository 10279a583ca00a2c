#pragma once

class Object;

namespace VYR2 {

class MapManager;

// What lies in the field, far from every area: the picture, its camera and the pins.
void buildMapPicture(MapManager& map);
// The four pin popups and the four warp popups, all hidden.
void buildMapPopups(MapManager& map, Object& canvas);

}  // namespace VYR2
