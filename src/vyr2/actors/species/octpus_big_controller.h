#pragma once

#include "vyr2/actors/species/enemy_species.h"

namespace VYR2 {

class AreaController;

// The mother octopus. Every tenth little one that dies calls her out; she hunts the player through the
// region for a minute, and keeps her wounds until the next time.
class OctpusBigController : public EnemySpecies {
 public:
  // `SetPosition`: to be placed. `FirstEncount`: placed by the script of the first meeting.
  enum class State { SetPosition, Normal, Attack, Back, Wait, Return, FirstEncount };

  // The length of either octopus's death.
  static constexpr float deathSeconds = 0.8f;

  bool returnFlag = false;  // her time is up
  State state = State::SetPosition;
  AreaList area{};
  Ref<AreaController> areaController;

  // Counts a little one's death.
  void countKill();
  // Brings her out in the current area, whatever the count.
  void emerge();
  // Places her just outside the edge of `area` that is nearer to the player.
  void AreaChange();

  void onEnable() override;
  void begin() override;
  void step() override;
  void Die() override;

 private:
  // octpus_big_visits.cpp
  void playFirstEncounter();
  void followPlayer();
  void endVisit();
  void takeShadowHeight();

  // octpus_big_controller.cpp
  void leave();
  void hunt();
  void swoop();
  void seize();
  void Attack();
  void rest();
  void retreat() { state = returnFlag ? State::Return : State::Back; }
  void releasePlayer();

  float movingTime = 0;      // at attack height, with the player far away
  float areaChangeTime = 0;  // in another area than the player's
  int attackCount = 0;
  float shadowY = 0;
};

}  // namespace VYR2
