#pragma once

#include "platform/render/graphic.h"
#include "vyr2/actors/species/enemy_species.h"

namespace VYR2 {

// Leaps on the player's helmet, on foot or riding, and bites until it is killed or sprayed.
class StarfishSpiderController : public EnemySpecies {
 public:
  enum class State { Set, Attack, Wait };

  StarfishSpiderController();

  Ref<Graphic> figure;
  // Its shadow, warning mark and life gauge: they follow its drawing, which leans forward while it clings.
  std::vector<Ref<Object>> attachments;
  State state = State::Set;
  bool adhesionFlag = false;

  void SetAttackMode();

  void begin() override;
  void step() override;
  void Die() override;
  void onDisable() override;

 private:
  void bite();
  void holdOn();
  void dropOff();
  void setClinging(bool clinging);
  void showOnBuggy(bool onBuggy);

  float firstY = 0;
};

}  // namespace VYR2
