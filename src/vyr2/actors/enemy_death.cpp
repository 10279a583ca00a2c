// A creature's death and its drops.
#include <ranges>

#include "common/save_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "vyr2/actors/drop_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/species/enemy_species.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/save_key.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/event_point.h"

namespace VYR2 {
namespace {

constexpr float fadeSeconds = 1;
// The chance, in per cent, that a kill uses one, two or three drop points; the highest is rolled first.
constexpr int chanceOfPoints[] = {80, 20, 3};
// Offsets from a single drop point. The item is rolled anew for each, so one point can leave up to
// four different items.
constexpr Vec2 watcherHeap[] = {{0, 0}, {0.5f, 0}, {-0.5f, 0}, {0.1f, -0.3f}};

struct KillGoal {
  int kills;
  ClearConditionList goal;
};
// Must stay sorted from the highest count down, since countKill() stops at the first row reached.
// Sorted upward, each kill from the fifth on would report KillEnemy5.
constexpr KillGoal killGoals[] = {
    {100, ClearConditionList::KillEnemy100}, {80, ClearConditionList::KillEnemy80},
    {50, ClearConditionList::KillEnemy50},   {20, ClearConditionList::KillEnemy20},
    {10, ClearConditionList::KillEnemy10},   {5, ClearConditionList::KillEnemy5}};

// Saves the raised count, then reports one goal at most. With 57 kills the rows for 100 and 80
// fail and KillEnemy50 is reported, and again at each kill up to 79. Below 5 nothing is reported.
void countKill() {
  const int kills = ++GameManager::goal_killEnemyCount;
  SaveData::SetInt(GoalKey::killEnemyCount, kills);
  SaveData::Save();
  for (const KillGoal& row : killGoals) {
    if (kills >= row.kills) return DeviceController::GoalClear(row.goal, true);
  }
}

}  // namespace

// The order matters at the end: leaveTheField() may set deathEventPending, which the last call
// reads.
void EnemyController::DieEnemy() {
  enemyState = EnemyState::death;
  if (traits().dropsAtOnce) DropItem();
  animator->setBool("attack", false);
  stopStaring();
  showWarning(false);
  if (traits().deathTrigger) animator->setTrigger("death");
  audioSource->playOneShot(audio_death_auto);
  leaveTheField();
  countKill();
  // The key is built from the object's name, so creatures that share a name share the flag.
  SaveSponeData::SetBool("death_flag_" + object().name, true);
  SaveSponeData::Save();
  playPendingDeathEvent();
}

// whiteNonHead neither fades nor is destroyed here, because its death event is a component of its
// own object. A species takes over its own exit.
void EnemyController::leaveTheField() {
  if (is(EnemyKind::whiteNonHead)) {
    deathEventPending = true;
  } else if (species) {
    species->Die();
  } else {
    fadeAway();
  }
}

// The last bullet can land behind a window, where a script would be refused.
void EnemyController::playPendingDeathEvent() {
  // Outside Main the flag stays set, so a later call can still play the event. It is cleared
  // before PlayEvent(), so the event is not started twice.
  if (!deathEventPending || !inMain()) return;
  deathEventPending = false;
  if (const Ref<EventPoint> point = object().get<EventPoint>()) point->PlayEvent();
}

// Switches the object off instead of destroying it. isWaiting is released only when the corpse
// delay and the fade are both over.
void EnemyController::WhiteNoHeadDeathEvent() {
  fadeAway(corpseSeconds, [this] {
    object().setActive(false);
    EventManager::isWaiting = false;
  });
}

// Waits, fades for one second, then runs done. Without a done the object is destroyed, so a caller
// that still needs it must pass one.
void EnemyController::fadeAway(float delay, Action done) {
  if (!done) done = [this] { object().destroy(); };
  Tween(object()).wait(delay).fade(object(), 0, fadeSeconds).ease(Ease::Linear).then(std::move(done));
}

void EnemyController::DropItem() {
  for (const Ref<Object>& point : dropPositions | std::views::take(dropPointsUsed())) {
    // On the soil, also under a creature that dies in the air.
    const Vec2 place{point->x(), groundLine() - AreaPlan::feetDepth};
    if (is(EnemyKind::isekiWatcher)) {
      for (const Vec2 offset : watcherHeap) dropAt(place + offset, false);
    } else {
      dropAt(place, true);
    }
  }
}

// Starts at the highest count and steps down with a new roll each time. With three points: 3 per
// cent keep all three, otherwise 20 per cent keep two, otherwise 80 per cent keep one, otherwise
// none. That makes about 19 per cent for two and 62 for one.
int EnemyController::dropPointsUsed() const {
  const int points = static_cast<int>(dropPositions.size());
  if (is(EnemyKind::octpus_big)) return points;
  // The cap keeps used - 1 inside the table of three chances. A creature with a single point
  // starts at the 80.
  int used = std::min<int>(points, std::size(chanceOfPoints));
  if (is(EnemyKind::isekiWatcher)) return used;
  while (used > 0 && Random::range(1, 101) > chanceOfPoints[used - 1]) --used;
  return used;
}

// The roll can come out empty, and then nothing is left at this place.
void EnemyController::dropAt(Vec2 place, bool vanishes) const {
  const Drop* drop = rollDrop(drops);
  if (!drop) return;
  Object& item = drop->dropItem.instantiate(place);
  if (vanishes) item.add<DropController>();
}

}  // namespace VYR2
