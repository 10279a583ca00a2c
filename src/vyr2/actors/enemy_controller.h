#pragma once

#include "platform/scene/scene.h"
#include "vyr2/actors/enemy_kind.h"
#include "vyr2/items/drop.h"

class Animator;
class AudioSource;
class Slider;

namespace VYR2 {

class EnemyAttackRange;
class EnemySpecies;
class StopPoint;
enum class AreaList;

// Drives every creature: it decides between patrolling, chasing and attacking, takes hits and dies.
// What only one kind does lives in its `EnemySpecies`.
class EnemyController : public Component {
 public:
  using EnemyKind = VYR2::EnemyKind;
  // `stop`: held by its species.
  enum class EnemyState { stay, warning, attack, death, stop };
  // `none`: about to draw a new mode. `warningWait`: a chase that is frozen behind a window.
  enum class EnemyStayMode { none = -1, stay, moveLeft, moveRight, warningWait, eventWait };
  enum class EnemyDirection { left, right };

  static constexpr float corpseSeconds = 1;

  explicit EnemyController(EnemyKind kind);

  Ref<Object> target;
  Ref<Animator> animator;
  Ref<EnemySpecies> species;          // empty for most kinds
  float distanceX = 1000;             // the target's x less its own
  Ref<Object> leftPoint, rightPoint;  // patrol bounds
  EnemyStayMode enemyStayMode = EnemyStayMode::stay;
  EnemyDirection enemyDirection = EnemyDirection::left;
  EnemyState enemyState = EnemyState::stay;
  const EnemyKind enemyKind;
  float discoverRange = 10, loseRange = 10, attackRange = 3;
  float moveSpeed = 0.05f;  // a step while chasing; half of it on patrol
  float life = 100;
  int hitPoint = 1;
  std::vector<Drop> drops;
  Ref<EnemyAttackRange> enemyAttackRange;
  Ref<Object> warningObj;
  Template attackEffect;
  Ref<Slider> lifeSlider;
  std::vector<Ref<Object>> dropPositions;
  Template hitEffect_energyBullet, hitEffect_stone;
  Ref<Object> shadowRenderere;
  AreaList sponeArea{};
  std::string audio_attack, audio_death_auto, audio_death;
  Ref<AudioSource> audioSource;
  Action onHurt;  // for its look

  // Takes its patrol bounds from `sponeArea`.
  void SetSidePosition();
  void SetRightDirection();
  void SetLeftDirection();
  void DamageLife(int damage);
  void Damage_Knife();
  void DropItem();

  // Called by name, from its clips and from the guard's last script.
  void Attack();
  void AttackEffect();
  void PlayAttackSound();
  void PlayDeathSound();
  void WhiteNoHeadDeathEvent();

  bool dead() const { return enemyState == EnemyState::death; }
  bool attacking() const { return enemyState == EnemyState::attack; }
  // Chasing or attacking.
  bool alerted() const { return enemyState == EnemyState::warning || attacking(); }
  // 1 while it faces right, -1 while it faces left.
  float facing() const { return enemyDirection == EnemyDirection::right ? 1 : -1; }
  bool playerInReach() const;
  // Left for a negative `direction`, else right.
  void faceToward(float direction);
  void showWarning(bool shown);
  // After `delay`, fades the whole creature; then runs `done`, or else destroys it.
  void fadeAway(float delay = corpseSeconds, Action done = {});

  void onEnable() override;
  void onDisable() override { stopStaring(); }
  void start() override;
  void update() override;
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;

 private:
  const EnemyTraits& traits() const { return traitsOf(enemyKind); }
  bool is(EnemyKind kind) const { return enemyKind == kind; }

  // enemy_controller.cpp
  void chooseTarget();
  void keepShadowOnGround();

  // enemy_decision.cpp
  void decide();
  void notice();
  bool losesInterest() const;
  void updateStayMode();
  bool clings() const { return is(EnemyKind::seaAnemone) || is(EnemyKind::snails); }
  bool clingsToBuggy() const;
  bool targetsBuggy() const;

  // enemy_behaviour.cpp
  void act();
  void waitForEvent();
  void chase();
  void attack();
  void patrol();
  void patrolToward(float direction);
  void stare();
  void stopStaring();
  void turn(EnemyDirection direction);
  void setWalking(bool walking, bool rolling = false);
  void stopAnimations();

  // enemy_contacts.cpp
  void stopAt(const StopPoint& stop);
  void lineUpDrops(float firstX, float spacing);
  void takeShot(Object& projectile, const Template& hitEffect, float effectSeconds, int damage);

  // enemy_death.cpp
  void DieEnemy();
  void leaveTheField();
  void dropAt(Vec2 place, bool vanishes) const;
  int dropPointsUsed() const;
  void playPendingDeathEvent();

  float targetInitPosY = 0;
  std::vector<Vec3> initDropPositions;
  float whiteMonsterAttackTime = 0;
  bool whiteMonsterAttackFlag = false;
  int initHitPoint = 0;
  bool deathEventPending = false;
};

}  // namespace VYR2
