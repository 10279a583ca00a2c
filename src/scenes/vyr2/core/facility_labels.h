#pragma once

#include "scenes/vyr2/core/hud_layout.h"

namespace VYR2 {

// How the ship's buttons name what they lead to, in the field and inside.
struct FacilityLabel {
  int mode;  // a `SpaceShipMode`, or `ShipController::warpMode`
  const char *name, *japanese, *english;
  float japaneseSize, englishSize;
  const char* glyph;
  const char* machine;  // its picture under vyr2/ship/

  std::string title() const { return tr(japanese, english); }
};

constexpr FacilityLabel facilityLabels[] = {
    {0, "Upgrade", "強化", "Upgrade", 30, 20, "upgrade", "upgrade"},
    {1, "Processing", "加工", "Processing", 30, 18, "flask", "processing"},
    {2, "Chest", "倉庫", "Chest", 30, 20, "chest", "chest"},
    {5, "Warp", "ワープ", "Warp", 30, 20, "warp", nullptr},
    {4, "Buddy", "仲間選択", "Buddy", 28, 20, "buddy", "buddy"},
    {3, "Repair", "修理", "Repair", 30, 20, "wrench", "repair"},
};

}  // namespace VYR2
