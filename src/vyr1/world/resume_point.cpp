/*
 * Reads and writes the place, facing, camera and move mode from which a scene resumes. Of the
 * readers, storedPlace also saves its fallback, while storedCamera clamps its result and leaves
 * the store as it is.
 */
#include "vyr1/world/resume_point.h"

#include "common/system_script.h"
#include "vyr1/world/player.h"

namespace VYR1 {

Vec2 storedPlace(KEY key, Vec2 fallback) {
  const Vec2 stored = SaveData::GetVector2(keyOf(key));
  constexpr float beyondAnyScene = 200;
  // The limit is on the distance from the origin: (150, 150) is about 212 away and is refused,
  // though neither coordinate reaches 200.
  if (stored != Vec2{} && stored.length() < beyondAnyScene) return stored;
  SaveData::SetVector2(keyOf(key), fallback);
  SaveData::Save();
  return fallback;
}

Vec2 storedCamera(const Area& area, Vec2 fallback) {
  const Vec2 stored = SaveData::GetVector2(keyOf(KEY::initCamera), fallback);
  const float lifted = area.cliff ? area.cliff->cameraY : 0;
  // A cameraY of 4 allows y from 0 to 4, one of -3 allows -3 to 0, and no cliff allows only 0. min
  // and max keep the bounds in the order that std::clamp requires.
  return {std::clamp(stored.x, area.cameraMin, area.cameraMax),
          std::clamp(stored.y, std::min(0.f, lifted), std::max(0.f, lifted))};
}

Facing storedFacing(KEY key) { return facingOf(SaveData::GetString(keyOf(key), SystemScript::muki)); }

void storeFacing(KEY key, Facing facing) { SaveData::SetString(keyOf(key), facingText(facing)); }

void storeView(Vec2 camera, Vec2 back, Vec2 front) {
  SaveData::SetVector2(keyOf(KEY::initCamera), camera);
  SaveData::SetVector2(keyOf(KEY::initBack), back);
  SaveData::SetVector2(keyOf(KEY::initFront), front);
}

void storeArrival(const Destination& destination) {
  SaveData::SetString(keyOf(KEY::initScene), destination.nextArea);
  SaveData::SetVector2(keyOf(KEY::initPos), destination.nextPos);
  storeFacing(KEY::initMuki, destination.nextMuki);
  storeView(destination.nextCameraPos, destination.nextBackPos, destination.nextFrontPos);
}

// Stored as the enum's number, which move::uncovered casts back, so renumbering MoveMode would
// change what existing saves mean.
void storeMoveMode() { SaveData::SetInt(keyOf(KEY::initMode), static_cast<int>(move::movemode)); }

}  // namespace VYR1
