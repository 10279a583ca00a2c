/*
 * Picks the nearest living enemy and attacks it with the current weapon once it is within reach.
 * pickTarget leaves nearObj and X for attackTarget, which playFreely calls after the walk. The
 * attack state is kept in the animator's flags, one per row of reaches, and attacking reads it
 * back from there.
 */
#include "common/system_script.h"
#include "platform/motion/animator.h"
#include "vyr1/items/item_radar.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

using Weapon = weaponbtn::Weapon;

struct Reach {
  Weapon weapon;
  const char* flag;
  float usual, againstGiant;
};

constexpr Reach reaches[] = {
    {Weapon::Gun, "attack1", 8, 10}, {Weapon::Knife, "attack2", 2, 4}, {Weapon::Stone, "attack3", 6, 8}};

float attackrange(const Object& target) {
  const auto reach = std::ranges::find(reaches, weaponbtn::mode, &Reach::weapon);
  // A weapon without a row gets range 0. As no distance is below 0, attackTarget then gives up the
  // target.
  if (reach == std::end(reaches)) return 0;
  return target.name == "iBM" ? reach->againstGiant : reach->usual;
}

std::vector<ItemId> dropsOf(const enemyAI& enemy) {
  std::vector<ItemId> drops;
  for (const enemyAI::DROP& row : enemy.drop) drops.push_back(row.id);
  return drops;
}

}  // namespace

Ref<Object> move::serchTag(const Object& nowObj, std::string_view tagName) {
  const auto distanceTo = [&](const Ref<Object>& other) {
    // Measured over x and y, whereas attackTarget compares the range with the x distance alone.
    return (other->position() - nowObj.position()).xy().length();
  };
  Ref<Object> nearest;
  for (const Ref<Object>& candidate : Scene::findAllByTag(tagName)) {
    if (tagName == "enemy" && candidate->get<enemyAI>()->enemyHP <= 0) continue;
    if (!nearest || distanceTo(candidate) < distanceTo(nearest)) nearest = candidate;
  }
  return nearest;
}

bool move::attacking() const {
  return std::ranges::any_of(reaches, [&](const Reach& reach) { return anim->getBool(reach.flag); });
}

void move::stopAttacking() {
  for (const Reach& reach : reaches) anim->setBool(reach.flag, false);
}

void move::loseTarget() {
  stopAttacking();
  radar->raderreset();
}

void move::pickTarget() {
  nearObj = serchTag(object(), "enemy");
  if (!nearObj) return loseTarget();
  X = nearObj->x() - object().x();
}

void move::attackTarget() {
  // The range itself is already out of reach: with the knife's usual 2, an X of -1.9 is attacked
  // and one of 2 is not.
  if (std::abs(X) >= attackrange(*nearObj)) return loseTarget();
  const enemyAI& enemy = *nearObj->get<enemyAI>();
  if (itemRadar::rader) radar->setdropitem(dropsOf(enemy));
  const bool slipsPast = enemy.isWooKin() && SystemScript::woobloodflag && moved();
  // Woo kin are left alone while he is smeared and moving; once he stands still, the attack goes
  // on. The radar keeps the drops just set, as loseTarget is not called.
  if (slipsPast) return;
  anim->setBool("move", false);
  // Clears the other weapons' flags too, so a change of weapon in mid-fight does not leave two
  // attacks set.
  for (const Reach& reach : reaches) anim->setBool(reach.flag, reach.weapon == weaponbtn::mode);
  // He turns only when the animation has played through once, not in the middle of a strike.
  if (anim->normalisedTime() >= 1) face(facingToward(X));
}

}  // namespace VYR1
