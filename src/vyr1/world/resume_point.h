#pragma once

#include "common/save_data.h"
#include "common/save_keys.h"
#include "vyr1/world/areas.h"

namespace VYR1 {

inline std::string keyOf(KEY key) { return KeyHelper::getKey(key); }

// A stored (0, 0), or a place in no scene, counts as nothing stored: `fallback` is then saved and used.
Vec2 storedPlace(KEY key, Vec2 fallback);
// Within the scene's bounds, and at its height or that of its cliff top, whatever the store holds.
Vec2 storedCamera(const Area& area, Vec2 fallback);
Facing storedFacing(KEY key);

// These only write to the store; the caller saves.
void storeFacing(KEY key, Facing facing);
void storeView(Vec2 camera, Vec2 back, Vec2 front);
void storeArrival(const Destination& destination);
void storeMoveMode();

}  // namespace VYR1
