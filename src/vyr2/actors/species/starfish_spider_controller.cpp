/*
 * Runs a creature that clings to the player or to the buggy he rides. SetAttackMode, exposed by
 * name, starts the hold, and step then decides whether to bite, hold on or drop off. Each change
 * of hold goes through setClinging, which keeps the flag, the state, the shared list and the
 * animator in step.
 */
#include "vyr2/actors/species/starfish_spider_controller.h"

#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/sorting_order.h"

namespace VYR2 {
namespace {

constexpr float gap = 1.12f;
constexpr float attachmentShift = 1.5f;
constexpr float heightOnBuggy = 1.2f;

std::vector<Ref<Object>>& clingers() { return GameManager::starfishSpider_adhesionList; }

}  // namespace

StarfishSpiderController::StarfishSpiderController() {
  expose("SetAttackMode", [this] { SetAttackMode(); });
}

void StarfishSpiderController::begin() { firstY = object().y(); }

void StarfishSpiderController::SetAttackMode() {
  if (!adhesionFlag && enemyController->attacking()) setClinging(true);
}

void StarfishSpiderController::step() {
  if (!adhesionFlag) return;
  if (enemyController->attacking() && state == State::Attack && inMain()) bite();
  // Absence from the shared list ends the hold, so erasing the entry is enough to shake it off at
  // the next step.
  const bool listed = std::ranges::count(clingers(), Ref(object())) > 0;
  if (GameManager::insectSprayFlag) {
    dropOff();
    recoilFromSpray();
  } else if (listed && GameManager::gameState != GameState::AreaChange) {
    holdOn();
  } else {
    dropOff();
  }
}

void StarfishSpiderController::bite() {
  state = State::Wait;
  after(secondsPerBite, [this] { state = State::Attack; });
  strike();
}

void StarfishSpiderController::holdOn() {
  const bool riding = GameManager::playerIsRiding();
  const Object& host = riding ? *GameManager::targetBuggy->playerDrivingObj : thePlayer().object();
  // With the host at x 10 and a facing of 1, it sits at 8.88.
  object().setX(host.x() - enemyController->facing() * gap);
  showOnBuggy(riding);
}

void StarfishSpiderController::dropOff() {
  setClinging(false);
  object().setX(thePlayer().object().x());
}

void StarfishSpiderController::setClinging(bool clinging) {
  adhesionFlag = clinging;
  state = clinging ? State::Attack : State::Set;
  // Erasing before adding keeps a repeated call from listing this object twice.
  std::erase(clingers(), Ref(object()));
  if (clinging) clingers().emplace_back(object());
  for (const Ref<Object>& attachment : attachments)
    attachment->localPosition.x = clinging ? -attachmentShift : 0;
  animator().setBool("cling", clinging);
  if (!clinging) animator().setBool("attack", false);
  showOnBuggy(false);
}

void StarfishSpiderController::showOnBuggy(bool onBuggy) {
  object().setY(firstY + (onBuggy ? heightOnBuggy : 0));
  // Reads adhesionFlag, so setClinging has to set the flag before it calls this.
  figure->sortingOrder = adhesionFlag ? SortingOrder::onBuggy : SortingOrder::creature;
  enemyController->shadowRenderere->setActive(!onBuggy);
  animator().setBool("onBuggy", onBuggy);
}

void StarfishSpiderController::Die() {
  if (adhesionFlag) dropOff();
  EnemySpecies::Die();
}

void StarfishSpiderController::onDisable() {
  if (adhesionFlag) setClinging(false);
}

}  // namespace VYR2
