#pragma once

#include "vyr2/actors/species/enemy_species.h"

namespace VYR2 {

// A gas vent. It poisons its whole area until the pickaxe has broken it.
class PoisonGasController : public EnemySpecies {
 public:
  Ref<Object> gas, gasParticle;
  Ref<Animator> buttonAnimation;
  // What the next swing of the pickaxe does; empty away from a vent.
  static inline Action posionGasDamageAction;

  void HideButton();
  // Once a step while the button is held.
  void PickelButtonDown();
  void PickelButtonUp();

  void onEnable() override;
  void onDisable() override;
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
  void step() override;
  void Die() override;

 private:
  void hackFromBuggy();

  int gageValue = 0;  // steps of hacking from the buggy
  bool buggyTrigger = false;
};

}  // namespace VYR2
