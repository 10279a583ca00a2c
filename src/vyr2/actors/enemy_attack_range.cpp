/*
 * Holds the touching player in `playerObject` during Main, and clears it when he leaves or the
 * state changes.
 */
#include "vyr2/actors/enemy_attack_range.h"

#include "vyr2/actors/encounter.h"

namespace VYR2 {

void EnemyAttackRange::onContactStay(Object& other) {
  if (other.tag == "Player") playerObject = inMain() ? &other : nullptr;
}

void EnemyAttackRange::onContactExit(Object& other) {
  if (other.tag == "Player") playerObject = nullptr;
}

}  // namespace VYR2
