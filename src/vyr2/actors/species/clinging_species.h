#pragma once

#include "platform/render/graphic.h"
#include "vyr2/actors/species/enemy_species.h"

namespace VYR2 {

// A creature that holds on to the player, biting, or to the ridden buggy, which it stops.
class ClingingSpecies : public EnemySpecies {
 public:
  enum class State { Set, Attack, BuggyAdhesion, Wait };

  Ref<Graphic> figure;
  State state = State::Set;
  bool adhesionFlag = false;
  bool adhesionFlag_buggy = false;

  void step() override;
  void Die() override;
  void onDisable() override { letGo(); }

 protected:
  // Each kind keeps its own lists of those that hold on to the player and to the buggy.
  ClingingSpecies(std::vector<Ref<Object>>& playerList, std::vector<Ref<ClingingSpecies>>& buggyList)
      : playerList_(playerList), buggyList_(buggyList) {}

  // How far from their middles it sits.
  virtual float playerGap() const = 0;
  virtual float buggyGap(bool onLeft) const = 0;

 private:
  void attach();
  void Attack();
  void bite();
  void holdOn();
  void moveToHost();
  void letGo();
  bool onBuggyList();
  void setOnBuggyList(bool listed);

  std::vector<Ref<Object>>& playerList_;
  std::vector<Ref<ClingingSpecies>>& buggyList_;
  bool leftOfBuggy = false;
};

}  // namespace VYR2
