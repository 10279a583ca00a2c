#pragma once

#include "vyr2/core/vital_gauge.h"

namespace VYR2 {

enum class DamageType { Other = 0, Chip = 1 };

class LifeManager : public VitalGauge {
 public:
  // The kind of the last damage.
  static inline DamageType damageType = DamageType::Other;

  // Death is not decided here: the player and the buggy look at the life that is left.
  static void DamageLife(int damage, DamageType _damageType = DamageType::Other);
  static void RecoverLife(int recovery);

  // Sizes the gauge to the current level.
  void SetGage();

  void start() override;
  void update() override;

 private:
  static inline float pri_maxLife = 0;
  static inline Ref<Object> pri_effect;
};

}  // namespace VYR2
