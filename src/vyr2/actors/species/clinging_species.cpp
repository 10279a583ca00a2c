/*
 * Drives a creature that fastens on to the player on foot or to the buggy he rides. Each step
 * first decides whether to let go, then bites or attaches, then either follows the host or goes
 * back to `State::Set`. The flags say what it holds and `state` paces the bites. The two lists are
 * shared with others through references, so each way out runs through `letGo`, which clears lists,
 * flags and state together.
 */
#include "vyr2/actors/species/clinging_species.h"

#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/sorting_order.h"

namespace VYR2 {

void ClingingSpecies::step() {
  const bool playerNear = std::abs(thePlayer().object().x() - object().x()) < enemyController->attackRange;
  if (adhesionFlag_buggy && playerNear) letGo();
  if (enemyController->attacking()) {
    // `bite` leaves the state at `Wait` and `attach` sets the flag for `holdOn` below, so a
    // creature attaches in one step and first bites in a later one.
    if (state == State::Attack) bite();
    if (state == State::Set) attach();
  }
  if (adhesionFlag || adhesionFlag_buggy) {
    holdOn();
  } else {
    state = State::Set;
  }
  figure->sortingOrder = adhesionFlag_buggy ? SortingOrder::onBuggy
                         : adhesionFlag     ? SortingOrder::clinging
                                            : SortingOrder::creature;
}

void ClingingSpecies::attach() {
  if (GameManager::playerIsRiding()) {
    leftOfBuggy = object().x() <= GameManager::targetBuggy->object().x();
    adhesionFlag_buggy = true;
    setOnBuggyList(true);
    state = State::BuggyAdhesion;
  } else {
    adhesionFlag = true;
    // `holdOn` looks for this entry on each step, so taking it out of the list shakes the creature
    // off.
    playerList_.emplace_back(object());
    state = State::Attack;
  }
}

bool ClingingSpecies::onBuggyList() { return std::ranges::count(buggyList_, Ref(this)) > 0; }

void ClingingSpecies::setOnBuggyList(bool listed) {
  // Erasing first keeps a creature from being listed twice.
  std::erase(buggyList_, Ref(this));
  if (listed) buggyList_.emplace_back(this);
}

void ClingingSpecies::bite() {
  state = State::Wait;
  after(secondsPerBite, [this] { Attack(); });
  strike();
}

void ClingingSpecies::Attack() {
  // Letting go during the pause sets `Set`, and the late call must not turn that back into
  // `Attack`.
  if (state == State::Wait) state = State::Attack;
}

void ClingingSpecies::holdOn() {
  if (GameManager::insectSprayFlag) {
    letGo();
    return recoilFromSpray();
  }
  const bool playerGone = GameManager::playerIsRiding() || playerIs(PlayerState::canNotMove) ||
                          GameManager::gameState == GameState::AreaChange;
  const bool holds =
      adhesionFlag ? !playerGone && std::ranges::count(playerList_, Ref(object())) > 0 : onBuggyList();
  holds ? moveToHost() : letGo();
}

void ClingingSpecies::moveToHost() {
  // With the player at 10, a facing of 1 and a gap of 1.2 it sits at 8.8, looking at him.
  if (adhesionFlag) return object().setX(thePlayer().object().x() - enemyController->facing() * playerGap());
  const float gap = buggyGap(leftOfBuggy);
  object().setX(GameManager::targetBuggy->object().x() + (leftOfBuggy ? -gap : gap));
}

void ClingingSpecies::letGo() {
  // Erasing an absent entry does nothing, so this may run again, as when a dead creature is
  // disabled.
  std::erase(playerList_, Ref(object()));
  setOnBuggyList(false);
  adhesionFlag = adhesionFlag_buggy = false;
  state = State::Set;
  animator().setBool("attack", false);
}

void ClingingSpecies::Die() {
  letGo();
  EnemySpecies::Die();
}

}  // namespace VYR2
