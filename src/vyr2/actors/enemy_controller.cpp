/*
 * Sets a creature up and runs its step, in which order matters: the hit strength and the distance
 * to the target are refreshed first, because deciding and acting rely on them. The species then
 * adds its own step, and the shadow is placed after the movement. Blows, effects and sounds run
 * apart from this, when a clip calls one of the names exposed in the constructor.
 */
#include "vyr2/actors/enemy_controller.h"

#include "common/system_script.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/slider.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/enemy_attack_range.h"
#include "vyr2/actors/species/eatplants_particle.h"
#include "vyr2/actors/species/enemy_species.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

constexpr int rageBonus = 5;
constexpr float shadowDepth = 0.7f;

}  // namespace

EnemyController::EnemyController(EnemyKind kind) : enemyKind(kind) {
  // These two have an `Attack` of their own, which is the one that their clips mean.
  if (!is(EnemyKind::manta) && !is(EnemyKind::jellyfish)) expose("Attack", [this] { Attack(); });
  expose("AttackEffect", [this] { AttackEffect(); });
  expose("PlayAttackSound", [this] { PlayAttackSound(); });
  expose("PlayDeathSound", [this] { PlayDeathSound(); });
  expose("WhiteNoHeadDeathEvent", [this] { WhiteNoHeadDeathEvent(); });
}

void EnemyController::onEnable() {
  // Checked on each enabling, so the white monster cannot be brought back by reactivating it once
  // the flag is set.
  if (is(EnemyKind::whiteMonster) && EventManager::CheckFlag(EventFlagList::HELP_WHITEWOMAN)) {
    object().setActive(false);
  }
}

void EnemyController::start() {
  target = thePlayer().object();
  targetInitPosY = groundLine();
  // Must be saved before the first `update`, which rewrites `hitPoint` from it.
  initHitPoint = hitPoint;
  lifeSlider->maxValue = life;
  turn(enemyDirection);
  // Recorded while the drops are still at their original places, for `onContactExit` to restore.
  for (const Ref<Object>& point : dropPositions) initDropPositions.push_back(point->localPosition);
  if (is(EnemyKind::whiteNonHead)) SetSidePosition();
  if (species) species->begin();
}

void EnemyController::SetSidePosition() {
  const AreaSetting* setting = GameManager::common_areaController->settingOf(sponeArea);
  // An area without a setting leaves the bounds as they were.
  if (!setting) return;
  leftPoint = setting->areaLeftPoint;
  rightPoint = setting->areaRightPoint;
}

void EnemyController::update() {
  lifeSlider->setValue(life);
  audioSource->setVolume(SystemScript::seVolume / SystemScript::maxVolume);
  // Rebuilt from the base value each step, so the bonus neither piles up nor outlasts the
  // emergence: 3 becomes 8, then 3 again. Anything else written to `hitPoint` after `start` is
  // overwritten here.
  hitPoint = initHitPoint + (GameManager::octpusBig_EmergenceFlag && traits().enraged ? rageBonus : 0);
  chooseTarget();
  if (!is(EnemyKind::poisonGas)) {
    decide();
    act();
  }
  if (species) species->step();
  keepShadowOnGround();
  playPendingDeathEvent();
}

// Only clinging kinds choose again each step between buggy and player; the others keep the target
// they have. Without a target, `distanceX` keeps its last value.
void EnemyController::chooseTarget() {
  if (clings()) target = targetsBuggy() ? GameManager::targetBuggy->object() : thePlayer().object();
  if (target) distanceX = target->x() - object().x();
}

void EnemyController::keepShadowOnGround() {
  // Subtracting its height cancels its rise. At y 3 over a ground line of 1 the offset is -0.7 - 2
  // = -2.7, which leaves the shadow 0.7 below the line.
  if (traits().floats) shadowRenderere->localPosition = {0, -shadowDepth - (object().y() - targetInitPosY)};
}

void EnemyController::SetRightDirection() { turn(EnemyDirection::right); }
void EnemyController::SetLeftDirection() { turn(EnemyDirection::left); }
void EnemyController::faceToward(float direction) {
  direction < 0 ? SetLeftDirection() : SetRightDirection();
}

void EnemyController::turn(EnemyDirection direction) {
  enemyDirection = direction;
  object().turned = direction == EnemyDirection::right;
  // Undoes the turn for the life bar's parent, so the bar is not mirrored along with the body.
  lifeSlider->object().parent()->setTurnedInWorld(false);
}

void EnemyController::showWarning(bool shown) {
  if (warningObj) warningObj->setActive(shown);
}

bool EnemyController::playerInReach() const { return static_cast<bool>(enemyAttackRange->playerObject); }

// Reach is tested when the clip calls, not when the attack began, so a player who has stepped away
// by then is not hurt.
void EnemyController::Attack() {
  if (GameManager::gameState != GameState::GameOver && playerInReach()) LifeManager::DamageLife(hitPoint);
}

void EnemyController::AttackEffect() {
  // The clip may call after the creature has left its attack, and then nothing is spawned.
  if (!attacking() || !attackEffect) return;
  Object& effect = attackEffect.instantiateUnder(object());
  if (is(EnemyKind::eatplants)) {
    effect.setPosition(object().position() + Vec3{-0.1f, 1});
    // Passes on the current strength, with any rage bonus in it.
    effect.add<EatplantsParticle>()->hitPoint = hitPoint;
    effect.destroyAfter(2.5f);
  } else if (is(EnemyKind::nonNeck)) {
    effect.localPosition = {-1.11f, -0.252f};
    effect.destroyAfter(0.6f);
  } else {
    effect.localPosition = {0, -1};
    effect.destroyAfter(1);
  }
}

void EnemyController::PlayAttackSound() { audioSource->playOneShot(audio_attack); }
void EnemyController::PlayDeathSound() { audioSource->playOneShot(audio_death); }

}  // namespace VYR2
