#pragma once

#include "platform/scene/scene.h"
#include "vyr2/actors/weapon_list.h"

namespace VYR2 {

// One weapon's reach: a trigger under the player that collects the living creatures inside it.
class PlayerAttackRange : public Component {
 public:
  std::vector<Ref<Object>> enemyObjects;  // oldest contact first
  WeaponList weaponList = WeaponList::Knife;
  Template effect;             // the bullet, the stone or the slash
  Ref<Object> effectPosition;  // where a shot starts

  // The oldest contact that still lives; entries that are dead or gone are dropped on the way.
  Ref<Object> target();
  // Sends `effect` after the target.
  void shoot();

  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
};

}  // namespace VYR2
