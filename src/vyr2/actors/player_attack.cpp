// The player's automatic attacks: whom he faces, and what happens at a clip's hit frame.
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/player_attack_range.h"
#include "vyr2/actors/species/poison_gas_controller.h"
#include "vyr2/actors/weapon_manager.h"
#include "vyr2/actors/yelena_controller.h"
#include "vyr2/core/battery_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

using AnimationState = PlayerController::AnimationState;

constexpr int shotCost = 20;
constexpr float slashReach = 0.8f, slashSeconds = 0.3f;
constexpr float noBatterySeconds = 2, noStoneSeconds = 1;

// The result of the search is dereferenced at once, so playerAttackRanges must hold an entry for
// each weapon asked for.
PlayerAttackRange& reachOf(const PlayerController& player, WeaponList weapon) {
  return **std::ranges::find(player.playerAttackRanges, weapon,
                             [](const Ref<PlayerAttackRange>& reach) { return reach->weaponList; });
}

bool hasStone() { return ItemManager::GetInventoryCount(ItemList::Stone) > 0; }

bool radarWorks() {
  return GameManager::followBuddy == Buddy::Yelena && !EventManager::CheckFlag(EventFlagList::DEAD_YELENA);
}

// Writes all three bools each time, so one attack clip at most is switched on. Stay switches off
// all three.
void playAttack(PlayerController& player, AnimationState attack) {
  player.SetAnimation("attack1", attack == AnimationState::Attack_Gun);
  player.SetAnimation("attack2", attack == AnimationState::Attack_Knife);
  player.SetAnimation("attack3", attack == AnimationState::Attack_Stone);
  player.animationState = attack;
}

// A stone attack with no stones left becomes Stay. The gun is not checked for power here: its clip
// still plays, and Attack_Gun() shows the empty sign at the hit frame.
AnimationState attackWith(WeaponList weapon) {
  if (weapon == WeaponList::Gun) return AnimationState::Attack_Gun;
  if (weapon == WeaponList::Knife) return AnimationState::Attack_Knife;
  return hasStone() ? AnimationState::Attack_Stone : AnimationState::Stay;
}

void showEmpty(PlayerController& player, float seconds) {
  player.emptyObject->setActive(true);
  player.after(seconds, [&player] { player.HideEmpty(); });
}

}  // namespace

// Chooses the clip only; the harm is done later, at the hit frame. It runs after walk() in the
// same update, so with a target in reach it overrides the facing and the move clip that walk() has
// just set, while the step he took stands.
void PlayerController::Attack() {
  const Ref<Object> target = reachOf(*this, GameManager::weaponMode).target();
  if (!target) {
    yelenaController->RadarReset();
    return playAttack(*this, AnimationState::Stay);
  }
  if (radarWorks()) yelenaController->SetYelenaRadar(*target);
  turnToward(*target);
  SetAnimation("move", false);
  playAttack(*this, attackWith(GameManager::weaponMode));
}

// The target is looked up again, since it may have died or left after the clip began. In that case
// there is no sound and the battery is not charged.
void PlayerController::Attack_Gun() {
  if (GameManager::batteryEmptyFlag) return showEmpty(*this, noBatterySeconds);
  PlayerAttackRange& reach = reachOf(*this, WeaponList::Gun);
  if (!reach.target()) return;
  SEController::SetSE(Sound::Gun);
  reach.shoot();
  BatteryManager::DamageBattery(shotCost);
}

void PlayerController::Attack_Knife() {
  PlayerAttackRange& reach = reachOf(*this, WeaponList::Knife);
  // target() also clears dead and vanished creatures out of enemyObjects, so the copy below starts
  // with living ones.
  if (!reach.target()) return;
  SEController::SetSE(Sound::Knife);
  const bool left = playerDirection == PlayerDirection::left;
  // The slash appears 0.8 to the side he faces and is turned when that is the left.
  Object& slash = reach.effect.instantiate(object().position() + Vec3{left ? -slashReach : slashReach, 0});
  slash.turned = left;
  slash.destroyAfter(slashSeconds);
  // A copy, since a death can start a script that changes the list.
  for (const Ref<Object>& creature : std::vector(reach.enemyObjects)) {
    creature->get<EnemyController>()->Damage_Knife();
  }
}

// The stock is checked again at the hit frame, because it may have changed since Attack() chose
// the clip.
void PlayerController::Attack_Stone() {
  PlayerAttackRange& reach = reachOf(*this, WeaponList::Stone);
  if (!reach.target() || !hasStone()) return;
  SEController::SetSE(Sound::Stone);
  reach.shoot();
  ItemManager::ThrowBagItem(ItemList::Stone, 1);
  // Only the last stone gets further: with two in the bag one is left and the weapon stays; with
  // one the count is now zero, so the sign shows for a second and another weapon is selected.
  if (hasStone()) return;
  showEmpty(*this, noStoneSeconds);
  weaponManager->SelectUsable();
}

// With equal x he turns left.
void PlayerController::turnToward(const Object& thing) {
  object().x() < thing.x() ? SetRightDirection() : SetLeftDirection();
}

// The vein state counts as held, so update() neither walks nor attacks until lowerPickaxe() ends
// it.
void PlayerController::swingPickaxeAt(const Object& rock) {
  turnToward(rock);
  playerState = PlayerState::vein;
  SetAnimation("move", false);
  SetAnimation("pickel", true);
}

void PlayerController::lowerPickaxe() {
  using BuggyState = BuggyController::BuggyState;
  // Read on foot as well, so targetBuggy must be set whenever this is called.
  BuggyState& buggyState = GameManager::targetBuggy->buggyState;
  if (buggyState == BuggyState::vein) buggyState = BuggyState::stay;
  if (playerState == PlayerState::vein) playerState = PlayerState::stay;
  SetAnimation("pickel", false);
}

void PlayerController::PickelDown() {
  SEController::SetSE(Sound::Pickaxe);
  // The action is optional; without one the stroke is only heard.
  runIfSet(PoisonGasController::posionGasDamageAction);
}

void PlayerController::HideEmpty() { emptyObject->setActive(false); }

}  // namespace VYR2
