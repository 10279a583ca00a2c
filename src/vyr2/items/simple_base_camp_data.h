#pragma once

#include "platform/io/json.h"
#include "platform/scene/ref.h"
#include "vyr2/core/area_list.h"

class Object;

namespace VYR2 {

// A placed camp. Row i of `GameManager::simpleBaseCamps` belongs to the camp and the pin numbered
// `firstIndex` + i.
struct SimpleBaseCampData {
  static constexpr int firstIndex = 100;

  AreaList area = AreaList::BaseCamp;
  AreaTemperature areaTemperature = AreaTemperature::Normal;
  Vec3 position;
  Ref<Object> baseCamp;
  Vec2 pinPosition;  // its map cell
  Ref<Object> pin;
  float frontPositionX = 0, backPositionX = 0;
  // As of the last save; the camp itself holds the live values.
  float battery = 0, sendAcceptTime = 0;

  // The ship, as the target of a warp.
  static SimpleBaseCampData mainBase() {
    return {.pinPosition = {64, 64}, .frontPositionX = 3.296225f, .backPositionX = -3.296225f};
  }

  JSON_FIELDS(area, areaTemperature, position, pinPosition, frontPositionX, backPositionX, battery,
              sendAcceptTime);
};

}  // namespace VYR2
