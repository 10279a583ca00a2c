// Which state a creature is in.
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/actors/species/clinging_species.h"
#include "vyr2/actors/species/octpus_big_controller.h"

namespace VYR2 {
namespace {

// The buggy is wider than the player.
constexpr float extraReachForBuggy = 2;

}  // namespace

// The steps override one another: notice() may raise the state, lost interest or distance puts it
// back to stay, and the stay mode is then derived from the result.
void EnemyController::decide() {
  if (dead() || enemyState == EnemyState::stop) return;
  if (inMain()) notice();
  if (losesInterest() || std::abs(distanceX) > loseRange) enemyState = EnemyState::stay;
  updateStayMode();
}

// Apart from the big octopus, this only raises the state. A creature whose target moves out of
// discoverRange stays alerted until decide() finds it beyond loseRange.
void EnemyController::notice() {
  if (is(EnemyKind::octpus_big)) {
    const bool here = object().get<OctpusBigController>()->area == GameManager::area;
    enemyState = here ? EnemyState::attack : EnemyState::stay;
    return;
  }
  // The signs differ when the target is at its back: a distance of -3 with a facing of 1 gives -3.
  const bool behind = distanceX * facing() < 0;
  if (behind && !is(EnemyKind::noppo)) return;
  const float distance = std::abs(distanceX);
  if (distance < discoverRange) enemyState = EnemyState::warning;
  // Tested after the warning, so attack wins when both ranges fit. With an attackRange of 1.5, a
  // target 3 away is attacked only if it is the buggy, at 1.5 + 2.
  if (distance < attackRange + (targetsBuggy() ? extraReachForBuggy : 0)) enemyState = EnemyState::attack;
}

// Clinging to the buggy outranks the other rules, even while the player cannot move.
bool EnemyController::losesInterest() const {
  const bool carried = playerIs(PlayerState::canNotMove);
  if (clingsToBuggy()) return false;
  if (!inMain()) return (clings() && !carried) || is(EnemyKind::starFishSpider);
  return carried && !is(EnemyKind::ladybug) && !is(EnemyKind::octpus_big);
}

// In Main a creature that is not alerted keeps its waiting mode; outside Main the wait is
// cancelled.
void EnemyController::updateStayMode() {
  const bool waiting =
      enemyStayMode == EnemyStayMode::warningWait || enemyStayMode == EnemyStayMode::eventWait;
  if (alerted()) {
    enemyStayMode = inMain() ? EnemyStayMode::none : EnemyStayMode::warningWait;
  } else if (waiting && !inMain()) {
    enemyStayMode = EnemyStayMode::none;
  }
}

bool EnemyController::clingsToBuggy() const {
  return clings() && object().get<ClingingSpecies>()->adhesionFlag_buggy;
}

bool EnemyController::targetsBuggy() const {
  return clings() && (GameManager::playerIsRiding() || clingsToBuggy());
}

}  // namespace VYR2
