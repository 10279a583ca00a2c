/*
 * Carries a creature from a hit to its removal. Shots, stones and the knife all end in
 * takeDamage(), which at zero life runs dethEnemy() for the drops, the blood and the respawn mark.
 * The mode is not set to Dead there: the next update finds no life left, sets it and calls
 * fadeAway() each frame until the object is gone.
 */
#include <limits>

#include "common/save_data.h"
#include "common/sound_players.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/scene/shape.h"
#include "platform/ui/slider.h"
#include "vyr1/items/main_status.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/enemy_point.h"
#include "vyr1/world/player.h"
#include "vyr1/world/stop_point.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/weapons.h"

namespace VYR1 {
namespace {

constexpr int shotDamage = 75, stoneDamage = 25;
constexpr int knifeBaseDamage = 30, knifeDamagePerLevel = 5;
constexpr float shotEffectSeconds = 2, stoneEffectSeconds = 0.3f;

constexpr int framesBeforeFading = 30;
constexpr float deathFadeStep = 0.03f;
constexpr int deathClips[] = {3, 2, 1, 0, 0, 4, 5};  // by kind
constexpr int firstKillMessage = 10;
// Compared for equality, so a goal is reported at the kill that reaches it: the 5th kill reports
// goal 9, the 6th nothing.
constexpr std::pair<int, int> goalsByKills[] = {{5, 9}, {10, 10}, {20, 11}, {50, 12}};

constexpr int secondDropChance = 80, thirdDropChance = 50;
constexpr Vec2 giantDropOffsets[] = {{0, 0}, {0.5f, 0}, {-0.5f, 0}, {0.1f, -0.3f}};
constexpr float leftExitClearance = 0.56194097f, rightExitClearance = 2.006298f;

int percentRoll() { return Random::range(1, 101); }

void countKill() {
  const SaveData::Together oneSave;
  const std::string key = GoalKeyHelper::getKey(GOALKEY::killEnemyNum);
  // A negative stored count restarts from 0, and a full one stays at the int maximum instead of
  // overflowing.
  const int kills = std::clamp(SaveData::GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
  SaveData::SetInt(key, kills);
  SaveData::Save();
  for (const auto& [needed, goal] : goalsByKills) {
    if (kills == needed) reportGoal(goal);
  }
}

Vec3 clearOfExits(Vec3 place) {
  if (const auto exit = Scene::findByTag("nextAreaLeft"))
    place.x = std::max(place.x, exit->x() + leftExitClearance);
  if (const auto exit = Scene::findByTag("nextAreaRight"))
    place.x = std::min(place.x, exit->x() - rightExitClearance);
  return place;
}

}  // namespace

void enemyAI::onContactStay(Object& other) {
  if (other.name == bullet::shotName) takeProjectile(other, shotDamage, effect1, shotEffectSeconds);
  if (other.name == bullet::stoneName) takeProjectile(other, stoneDamage, effect2, stoneEffectSeconds);
  if (other.name == "stopObject" && other.getInChildren<stoppoint>()->stops(object().x())) {
    taikimode = Wander::Undecided;
  }
}

void enemyAI::takeProjectile(Object& projectile, int damage, const Template& effect, float effectSeconds) {
  // Contact repeats while the two touch, so a projectile already spent does no second damage; a
  // dead creature uses up none.
  if (projectile.doomed() || enemyHP <= 0) return;
  effect.instantiate(projectile.position()).destroyAfter(effectSeconds);
  projectile.destroy();
  takeDamage(damage);
}

void enemyAI::knife() {
  if (enemyHP <= 0) return;
  // Lifts the rule in chooseMode() that keeps woo kin calm near woo blood, so a stabbed one fights
  // back.
  _attackflag = true;
  takeDamage(knifeBaseDamage + knifeDamagePerLevel * mainstatus::MAXKnife);
}

void enemyAI::takeDamage(int damage) {
  if (mode == Mode::Standby) mode = Mode::Alert;
  enemyHP -= damage;
  runIfSet(onHurt);
  if (enemyHP <= 0) dethEnemy();
}

void enemyAI::dethEnemy() {
  object().get<Shape>()->setEnabled(false);
  itempop();
  if (isWooKin()) move::instance->takeWooBlood();
  setMotion(false, false);
  anim->setTrigger("death");
  warning->setActive(false);
  enemypoint::markDead(object().name);
}

void enemyAI::fadeAway() {
  if (_fadecnt == 0) {
    setSE::EnemySE(deathClips[static_cast<int>(enemyKind)]);
    tellStory(STORYKEY::firstKillEnemy, firstKillMessage);
    countKill();
  }
  // After 30 calls without fading, 34 steps of 0.03 take the alpha from 1 to below 0, and the 65th
  // call destroys the object.
  if (++_fadecnt <= framesBeforeFading) return;
  if (_fadeout <= 0) return object().destroy();
  _fadeout -= deathFadeStep;
  object().tint.a = std::max(_fadeout, 0.f);
}

void enemyAI::itempop() {
  if (drop.empty()) return;
  if (enemyKind == EnemyKind::iBM) {
    for (const Ref<Object>& point : {droppos1, droppos2, droppos3}) {
      for (const Vec2 offset : giantDropOffsets) dropAt(point->position() + offset);
    }
    return;
  }
  // The first place always gets a roll, the second in 80 of 100 cases, and the third in half of
  // those, 40 of 100.
  dropAt(clearOfExits(droppos1->position()));
  if (percentRoll() > secondDropChance) return;
  dropAt(clearOfExits(droppos2->position()));
  if (percentRoll() > thirdDropChance) return;
  dropAt(clearOfExits(droppos3->position()));
}

void enemyAI::dropAt(Vec3 place) const {
  // Each row in turn takes its share off the roll, and the first to bring it to 0 or less drops.
  // With rows of 30 and 50, a roll of 45 leaves 15, then -35, and picks the second; a roll above
  // 80 drops nothing.
  int roll = percentRoll();
  const auto row =
      std::ranges::find_if(drop, [&](const DROP& one) { return (roll -= one.dropprobability) <= 0; });
  if (row != drop.end()) row->dropitem.instantiate(place);
}

}  // namespace VYR1
