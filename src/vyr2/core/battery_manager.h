#pragma once

#include "vyr2/core/vital_gauge.h"

class Animator;

namespace VYR2 {

class BatteryManager : public VitalGauge {
 public:
  Ref<Object> batteryEmpty;
  // Its bool "emergency" is the temperature alarm.
  Ref<Animator> animator;

  static void DamageBattery(int damage);
  static void RecoverBattery(int recovery);

  // Sizes the gauge to the current level.
  void SetGage();

  void start() override;
  void update() override;

 private:
  static inline float pri_maxBattery = 0;
  static inline Ref<Object> pri_effect;
};

}  // namespace VYR2
