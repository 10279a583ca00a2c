/*
 * Keeps one weapon's list of creatures in reach: contacts add and remove entries, and target()
 * prunes the list before it returns the front one, at which shoot() launches the effect.
 */
#include "vyr2/actors/player_attack_range.h"

#include "vyr2/actors/attack_effect.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/enemy_controller.h"

namespace VYR2 {
namespace {

bool alive(const Ref<Object>& creature) {
  return creature && !creature->doomed() && !creature->get<EnemyController>()->dead();
}

}  // namespace

// Returns an empty Ref when nobody is left, which callers test before they shoot.
Ref<Object> PlayerAttackRange::target() {
  std::erase_if(enemyObjects, [](const Ref<Object>& creature) { return !alive(creature); });
  return enemyObjects.empty() ? Ref<Object>() : enemyObjects.front();
}

void PlayerAttackRange::shoot() { AttackEffect::launch(effect, effectPosition->position(), target()); }

void PlayerAttackRange::onContactStay(Object& other) {
  if (other.tag != "enemy") return;
  // Outside Main a contact removes the creature instead of adding it.
  if (!inMain() || !alive(other)) return onContactExit(other);
  // A contact that lasts is reported repeatedly; the check keeps one entry per creature, at its
  // first place in the order.
  if (std::ranges::count(enemyObjects, Ref(other)) == 0) enemyObjects.emplace_back(other);
}

void PlayerAttackRange::onContactExit(Object& other) { std::erase(enemyObjects, Ref(other)); }

}  // namespace VYR2
