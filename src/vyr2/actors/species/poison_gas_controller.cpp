/*
 * Keeps a living vent listed in `GameManager::poisonGasList` and offers the pickaxe button on
 * contact. On foot, contact stores the damage in the shared `posionGasDamageAction` for the swing
 * to use; from the buggy, steps of holding the button are counted and the damage is dealt here.
 * Leaving, disabling and death all go through `HideButton`.
 */
#include "vyr2/actors/species/poison_gas_controller.h"

#include "common/sliding_button.h"
#include "platform/motion/particles.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/core/se_controller.h"

namespace VYR2 {
namespace {

using BuggyState = BuggyController::BuggyState;

constexpr int pickaxeDamage = 36;
constexpr int stepsPerStrokeFromBuggy = 30;

}  // namespace

void PoisonGasController::onEnable() {
  // A dead vent that is enabled again must not poison the area anew.
  if (!enemyController->dead()) GameManager::poisonGasList.emplace_back(object());
}

void PoisonGasController::onDisable() {
  std::erase(GameManager::poisonGasList, Ref(object()));
  HideButton();
  PickelButtonUp();
}

void PoisonGasController::onContactStay(Object& other) {
  if (enemyController->dead()) return;
  if (GameManager::playerIsRiding()) buggyTrigger = true;
  if (!isTraveller(other)) return;
  slideIn(*buttonAnimation);
  if (GameManager::playerIsRiding()) return;
  // The action is static, so the vent touched last is the one the pickaxe hits.
  posionGasDamageAction = bind(enemyController, &EnemyController::DamageLife, pickaxeDamage);
}

void PoisonGasController::onContactExit(Object& other) {
  if (isTraveller(other)) HideButton();
}

void PoisonGasController::step() {
  // He has got off the buggy, so the button offered to the rider goes; contact on foot brings it
  // back.
  if (buggyTrigger && !GameManager::playerIsRiding()) HideButton();
}

void PoisonGasController::HideButton() {
  gageValue = 0;
  buggyTrigger = false;
  // Checked before the button slides out, so a vent whose button is not showing leaves another
  // vent's action alone.
  if (isIn(*buttonAnimation)) posionGasDamageAction = {};
  slideOut(*buttonAnimation);
}

void PoisonGasController::PickelButtonDown() {
  if (enemyController->dead() || !inMain() || playerIsHeld()) return;
  if (GameManager::playerIsRiding()) return hackFromBuggy();
  thePlayer().swingPickaxeAt(object());
}

void PoisonGasController::hackFromBuggy() {
  GameManager::targetBuggy->buggyState = BuggyState::vein;
  GameManager::targetBuggy->SetAnimation("run", false);
  // The thirtieth held step deals the 36 damage. Letting go sooner loses the steps counted so far.
  if (++gageValue < stepsPerStrokeFromBuggy) return;
  gageValue = 0;
  SEController::SetSE(Sound::Pickaxe);
  enemyController->DamageLife(pickaxeDamage);
}

void PoisonGasController::PickelButtonUp() {
  gageValue = 0;
  thePlayer().lowerPickaxe();
}

void PoisonGasController::Die() {
  posionGasDamageAction = {};
  HideButton();
  // It leaves the list at once rather than when the body has faded.
  std::erase(GameManager::poisonGasList, Ref(object()));
  gasParticle->get<Particles>()->stopLooping();
  EnemySpecies::Die();
}

}  // namespace VYR2
