#pragma once

#include "platform/io/json.h"
#include "platform/scene/ref.h"

namespace VYR2 {

class MapPin;

// The colour of an explored cell; `None` is unexplored.
NAMED_ENUM(MapColorList, None, Normal1, Normal2, PoisonA1, PoisonA2, PoisonB1, PoisonB2, Ice1, Ice2, Green1,
           Green2, Volcano1, Volcano2, Desert1, Desert2, Ruin1, Ruin2, Under1, Under2);

// A cell of the map. In the saved list it holds the cell's pixel instead, whose row counts the other way.
struct MapPointData {
  int pointX = 0, pointY = 0;
  MapColorList mapColor = MapColorList::None;

  JSON_FIELDS(pointX, pointY, mapColor);
};

// The first four index `MapManager::pins`. A saved value may be anything.
enum class PinType { normal, danger, mining, buggy, simpleBaseCamp = 100 };

// A pin that the player has set.
struct MapPinData {
  PinType pinType = PinType::normal;
  Vec3 position;
  Ref<MapPin> pin;

  JSON_FIELDS(pinType, position);
};

}  // namespace VYR2
