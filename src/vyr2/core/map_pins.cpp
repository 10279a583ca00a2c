/*
 * Keeps the player's map pins in step in two places: the list `GameManager::mapPins` and the pin
 * objects on the map. A pin's index is its place in that list, so adding or deleting one renumbers
 * the rest and saves the list. Restoring builds the objects anew from the saved positions and
 * numbers the camps' pins from `SimpleBaseCampData::firstIndex`, which tells the two kinds apart.
 */
#include "common/save_data.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/save_key.h"

namespace VYR2 {
namespace {

Ref<MapPin> createPin(const Template& kind, Vec3 position, int index) {
  Object& object = kind.instantiate(position);
  object.name = kind.name;
  const Ref<MapPin> pin = object.get<MapPin>();
  pin->index = index;
  return pin;
}

void renumberAndSavePins() {
  int index = 0;
  for (const MapPinData& entry : GameManager::mapPins) entry.pin->index = index++;
  SaveData::SetList(SaveKey::mapPinData, GameManager::mapPins);
  SaveData::Save();
}

}  // namespace

void MapManager::restorePins() {
  // Entries whose type has no template in `pins` go first, because the loop below indexes `pins`
  // without a check.
  std::erase_if(GameManager::mapPins,
                [&](const MapPinData& entry) { return static_cast<size_t>(entry.pinType) >= pins.size(); });
  int index = 0;
  for (MapPinData& entry : GameManager::mapPins) {
    entry.pin = createPin(pins[static_cast<size_t>(entry.pinType)], entry.position, index++);
  }
  index = SimpleBaseCampData::firstIndex;
  for (SimpleBaseCampData& camp : GameManager::simpleBaseCamps) {
    const Vec3 position =
        SetMapPinPosition(static_cast<int>(camp.pinPosition.x), static_cast<int>(camp.pinPosition.y));
    camp.pin = createPin(simpleBaseCampPin, position, index++)->object();
  }
}

void MapManager::addPin(PinType type) {
  const Vec3 position{popupPoint, MapPin::nearDepth};
  GameManager::mapPins.push_back(
      {type, position, createPin(pins.at(static_cast<size_t>(type)), position, 0)});
  renumberAndSavePins();
}

void MapManager::deletePin(MapPin& pin) {
  if (pin.index >= SimpleBaseCampData::firstIndex) return;
  GameManager::mapPins.erase(GameManager::mapPins.begin() + pin.index);
  pin.object().destroy();
  // With pins 0, 1 and 2, deleting 1 moves the last entry to place 1. Unless it is renumbered, its
  // pin still says 2, and deleting it would erase past the end.
  renumberAndSavePins();
}

// Where pins overlap, a tap finds the kind that the map is open for.
void MapManager::setPinDepths(bool warping) {
  const float campDepth = warping ? MapPin::nearDepth : 0, ownDepth = warping ? 0 : MapPin::nearDepth;
  campPin->localPosition.z = campDepth;
  for (const SimpleBaseCampData& camp : GameManager::simpleBaseCamps) {
    if (camp.pin) camp.pin->localPosition.z = campDepth;
  }
  for (const MapPinData& entry : GameManager::mapPins) {
    if (entry.pin) entry.pin->object().localPosition.z = ownDepth;
  }
}

}  // namespace VYR2
