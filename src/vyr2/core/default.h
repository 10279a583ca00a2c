#pragma once

namespace VYR2 {

// The fixed numbers of episode 2. Times are seconds; "sbc" is a simple base camp.
struct Default {
  static constexpr int bagSpace = 12;
  static constexpr int oneBagSpaceWeight = 10;
  static constexpr int anikAddBagWeight = 30;
  // Frames of holding that complete a pick-up or a dig.
  static constexpr int maxGageValue = 60;
  static constexpr int maxMapPinCount = 10;
  static constexpr int maxContinueCount_VYR2 = 5;
  static constexpr int octpusBigEmergenceTime = 60;
  // Kills of small octopuses that call the big one.
  static constexpr int octpusBigCount = 10;

  // Life and battery levels start here, which the player sees as level 1.
  static constexpr int firstVitalLevel = 6;
  static constexpr int vitalPerLevel = 30;
  static constexpr int maxLifeLevel = 12;
  static constexpr int maxBatteryLevel = 12;
  static constexpr int maxKnifeLevel = 5;
  static constexpr int maxBuggyLevel = 2;
  static constexpr int maxBuggyBattery = 60;

  static constexpr float maxDrinkTime = 120;
  static constexpr float savingTime = 300;

  static constexpr int maxSimpleBaseCampBattery = 60;
  static constexpr float sbcUnitSendTime = 10;
  static constexpr int sbcUnitSendBattery = 2;
  static constexpr int sbcWarpBattery = 10;

  // The step of the fade round an area move, a warp or a change of scene.
  static constexpr float fadeStep = 0.1f;
};

}  // namespace VYR2
