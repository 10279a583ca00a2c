// The buggy's place in the world, boarding and getting off.
#include "vyr2/actors/buggy_controller.h"

#include "common/language.h"
#include "common/sliding_button.h"
#include "platform/ui/slider.h"
#include "vyr2/actors/encounter.h"
#include "vyr2/actors/player_attack_range.h"
#include "vyr2/actors/yelena_controller.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/stop_point.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {
namespace {

// The ride button's variants, by `ButtonState`.
const std::string buttonVariants[] = {"", "Left", "Right"};

// Marks that no pin is stored; start creates one only when both coordinates are 0 or more.
constexpr Vec2 noPin{-1, -1};
constexpr int mirroredRow = 126;
constexpr float bankDistance = 4;

void removePin() {
  // The stored reference is emptied before the pin is destroyed, so calling this without a pin, or
  // twice, does nothing.
  if (const Ref<Object> pin = std::exchange(GameManager::saveBuggyStatus.pin, {})) pin->destroy();
}

}  // namespace

void BuggyController::start() {
  // A negative charge means that none has been set yet, and gives a full battery; 0 stays 0.
  if (GameManager::buggyBattery < 0) GameManager::buggyBattery = Default::maxBuggyBattery;
  Init();
  const Vec2 pin = GameManager::saveBuggyStatus.pinPosition;
  if (pin.x >= 0 && pin.y >= 0) CreateMapPin();
}

// Puts the buggy where the saved status says, at rest. Both start and pushOutOf use it, so the
// status must be up to date before the call.
void BuggyController::Init() {
  const SaveBuggyStatus& saved = GameManager::saveBuggyStatus;
  buttonState = ButtonState::Normal;
  object().setPosition(saved.buggyPosition);
  // The goal of the drive is set to the buggy's own place, so that it doesn't set off towards an
  // old tap.
  tapPosition = buggyPosition = saved.buggyPosition.xy();
  face(saved.buggyDirection);
  // These resets must come before a rider is seated below, because seatPlayer switches "idling" on
  // again.
  SetAnimation("idling", false);
  SetAnimation("run", false);
  gauge->object().setActive(false);
  getOffTime = 0;
  GameManager::sbcOnBuggy = ItemManager::GetInventoryCount(ItemList::SmallBaseCamp) > 0;
  // A rider loaded from a save takes his seat.
  if (playerIs(PlayerState::buggyRide) && inMain()) seatPlayer();
  // The buggy can be reset from the menu while a ladybug holds him in the air.
  if (!playerIs(PlayerState::canNotMove)) thePlayer().initPositionY = thePlayer().object().y();
}

AreaList BuggyController::area() { return GameManager::saveBuggyStatus.area; }

void BuggyController::face(BuggyDirection direction) {
  buggyDirection = direction;
  buggyObj->turned = direction == BuggyDirection::left;
  // Undoes the mirroring for the gauge, which would otherwise be turned along with the buggy.
  simpleBaseCampGuage->object().parent()->setTurnedInWorld(false);
}

void BuggyController::SetAnimation(std::string_view anim, bool flag) {
  animator->setBool(anim, flag);
  // Only "run" goes on to the particles and isDriving. Setting it on the animator directly would
  // leave those two out of step.
  if (anim != "run") return;
  driveParticle->setActive(flag);
  isDriving = flag;
}

// Only within reach: the button, sliding out, can still be tapped a moment after he has walked away.
void BuggyController::RideButton() {
  if (!inMain() || playerIsHeld() || !GameManager::buggyContactFlag) return;
  if (GameManager::buggyBattery > 0) return seatPlayer();
  GameManager::dialog->SetDialog(tr("バギーのバッテリーがないため、乗車できません",
                                    "Since there is no battery of the buggy, you can't ride it."),
                                 true);
}

void BuggyController::seatRider() {
  PlayerController& player = thePlayer();
  playerDrivingObj->setActive(true);
  player.object().setParent(&object());
  // Set after the change of parent, so the 0 is measured from the buggy and the hidden player
  // travels along with it.
  player.object().localPosition.x = 0;
  player.object().setActive(false);
  player.playerState = PlayerState::buggyRide;
}

void BuggyController::seatPlayer() {
  PlayerController& player = thePlayer();
  HideButton();
  seatRider();
  // The player is inactive while he rides, so the creatures noted within his reach are forgotten
  // here rather than kept until he gets off.
  for (const Ref<PlayerAttackRange>& reach : player.playerAttackRanges) reach->enemyObjects.clear();
  player.yelenaController->RadarReset();
  SetAnimation("idling", true);
  buggyState = BuggyState::stay;
  tapPosition = buggyPosition;
  // The map shows a pin only for a parked buggy: it goes on boarding, and getOff sets a new one.
  GameManager::saveBuggyStatus.pinPosition = noPin;
  removePin();
  DeviceController::GoalClear(ClearConditionList::RideBuggy, true);
}

void BuggyController::GetOffButton() { getOff(0); }

void BuggyController::GetOffTapped() {
  if (inMain()) GetOffButton();
}

void BuggyController::SetDownForScene() {
  // Sets the player down at the nose, on the side that the buggy faces, whereas the button leaves
  // him at its middle.
  getOff(buggyDirection == BuggyDirection::right ? noseReach : -noseReach);
}

void BuggyController::getOff(float ahead) {
  // The button can still be tapped while it slides out.
  if (!playerDrivingObj->activeSelf()) return;
  getOffTime = 0;
  playerDrivingObj->setActive(false);
  gauge->object().setActive(false);
  releasePlayer(ahead);
  SetAnimation("idling", false);
  SetAnimation("run", false);
  buggyState = BuggyState::stay;
  const MapManager& map = *GameManager::mapManager;
  // The pin takes the map's current cell, moved by the row offset for a parked buggy.
  GameManager::saveBuggyStatus.pinPosition = {static_cast<float>(map.mapX),
                                              map.mapY + MapPin::parkedRowOffset};
  CreateMapPin();
  GameManager::saveBuggyStatus.area = GameManager::area;
}

void BuggyController::releasePlayer(float ahead) {
  Object& player = thePlayer().object();
  player.setParent(nullptr);
  // The cast relies on both direction types giving left and right the same values. The status is
  // stored before Init runs, and the player is shown last.
  GameManager::savePlayerStatus = {PlayerState::stay, player.position() + Vec3{ahead, 0, 0},
                                   static_cast<PlayerDirection>(buggyDirection)};
  thePlayer().Init();
  player.setActive(true);
}

void BuggyController::CreateMapPin() {
  // Removing the old pin first keeps the map at one pin, however often this is called.
  removePin();
  SaveBuggyStatus& saved = GameManager::saveBuggyStatus;
  const Template& pin = GameManager::mapManager->buggyPin;
  saved.pin = pin.instantiate(MapManager::SetMapPinPosition(saved.pinPosition.x, saved.pinPosition.y));
  saved.pin->name = pin.name;
}

void BuggyController::CheckPosition() {
  const auto field = std::ranges::find(buggyAndMagumaList, area(), &BuggyAndMaguma::area);
  if (field == buggyAndMagumaList.end() || !pushOutOf(*field)) return;
  // Uses the entry found before the push, because pushOutOf may have changed what area() returns.
  // A mapPos.y of 40.5 gives row 85, as 126 - 40.5 is cut to a whole number.
  GameManager::saveBuggyStatus.pinPosition = {field->mapPos.x, std::trunc(mirroredRow - field->mapPos.y)};
  CreateMapPin();
}

// Moves a buggy on the wrong side of the maguma to the bank, 4 away from it, and tells whether it
// did. With the maguma at 10, a buggy at 7 goes to 14 and faces right; in VolcanoArea9 the sides
// are swapped, so one at 12 goes to 6 and faces left. Exactly at 10 it stays.
bool BuggyController::pushOutOf(const BuggyAndMaguma& field) {
  const float home = area() == AreaList::VolcanoArea9 ? -1 : 1;
  if ((object().x() - field.maguma->x()) * home >= 0) return false;
  SaveBuggyStatus& saved = GameManager::saveBuggyStatus;
  saved.buggyPosition = {field.maguma->x() + home * bankDistance, object().y()};
  saved.buggyDirection = home < 0 ? BuggyDirection::left : BuggyDirection::right;
  // The bank belongs to the neighbouring area here, so the stored area changes with the position.
  if (area() == AreaList::VolcanoArea4) saved.area = AreaList::VolcanoArea3;
  Init();
  return true;
}

void BuggyController::onContactStay(Object& other) {
  // At a left exit the ride button takes its right variant, and at a right exit its left one. The
  // state holds until the buggy leaves the exit.
  if (other.tag == "nextAreaLeft") buttonState = ButtonState::Right;
  if (other.tag == "nextAreaRight") buttonState = ButtonState::Left;
  if (const Ref<StopPoint> stop = StopPoint::of(other)) stopAt(*stop);
  if (other.name == "Player" && inMain()) offerRide();
}

void BuggyController::onContactExit(Object& other) {
  if (other.tag == "nextAreaLeft" || other.tag == "nextAreaRight") buttonState = ButtonState::Normal;
  if (other.name == "Player") HideButton();
}

void BuggyController::offerRide() {
  // Set again at each contact step, and required by RideButton before anyone may board.
  GameManager::buggyContactFlag = true;
  const std::string& wanted = buttonVariants[static_cast<int>(buttonState)];
  for (const std::string& variant : buttonVariants) {
    variant == wanted ? slideIn(*buttonAnimation, variant) : slideOut(*buttonAnimation, variant);
  }
}

void BuggyController::HideButton() {
  GameManager::buggyContactFlag = false;
  // Slides out all variants, since buttonState may have changed after one of them came in.
  for (const std::string& variant : buttonVariants) slideOut(*buttonAnimation, variant);
}

bool BuggyController::buttonsShow() const {
  // A button that is still sliding counts as showing, because its animation hasn't reached
  // "hidden" yet.
  return !buttonAnimation->inState("hidden") || !getOffButtonAnimation->inState("hidden");
}

void BuggyController::stopAt(const StopPoint& stop) {
  if (!stop.appliesTo(StopPoint::StopObjectType::Buggy) || !stop.stops(buggyPosition.x)) return;
  // The goal moves to the stop as well; otherwise the buggy would still have a tap beyond it to
  // drive to.
  tapPosition.x = buggyPosition.x = stop.x();
  object().setPosition(buggyPosition);
  SetAnimation("run", false);
  buggyState = BuggyState::stay;
}

}  // namespace VYR2
