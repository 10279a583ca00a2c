/*
 * Takes the player, riding or on foot, through an exit into its target area. Contacts set flags
 * that `update` combines with a press on the exit, while an exit with `contactMoveFlag` moves him
 * on touch. `MoveScene` applies the guards and may start a script instead; otherwise the screen is
 * covered, the area switched and the screen uncovered. `moveFlag` disarms the exit meanwhile, and
 * `GameState::AreaChange` holds off the other exits.
 */
#include "vyr2/core/next_area.h"

#include "common/fade.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/story/clear_condition_list.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {
namespace {

Exit exitWith(const char* (*tagOf)(Exit), std::string_view tag) {
  for (Exit exit : {Exit::Left, Exit::Right, Exit::Back, Exit::Front}) {
    if (tag == tagOf(exit)) return exit;
  }
  return Exit::None;
}

bool isRiddenBuggy(const Object& other) { return other.tag == "Buggy" && GameManager::playerIsRiding(); }

bool buggyIsClungTo() {
  return !GameManager::snails_buggyAdhesionList.empty() || !GameManager::seaAnemone_buggyAdhesionList.empty();
}

bool playerMayLeave() {
  const PlayerState state = GameManager::targetPlayer->playerState;
  return GameManager::gameState == GameState::Main &&
         (state == PlayerState::stay || state == PlayerState::move || state == PlayerState::buggyRide);
}

// Taking Gilbert out of the ship's reach leaves Yelena alone there, unless Anik is up to keep watch.
void leaveYelenaIfUnguarded(AreaList entered) {
  const bool anikWatches = EventManager::CheckFlag(EventFlagList::REVIVAL_ANIK) &&
                           !EventManager::CheckFlag(EventFlagList::DEAD_ANIK);
  if (isNearShip(entered) || GameManager::followBuddy != Buddy::Gilbert || anikWatches) return;
  EventFlag::Set(EventFlagList::DEAD_YELENA, true);
}

}  // namespace

// Indexed by the value of `Exit`, as is `arrowTag`: a new or moved side must be changed in both
// tables.
const char* exitTag(Exit exit) {
  constexpr const char* tags[] = {"", "nextAreaLeft", "nextAreaRight", "nextAreaBack", "nextAreaFront"};
  return tags[static_cast<int>(exit)];
}

const char* arrowTag(Exit exit) {
  constexpr const char* tags[] = {"", "left_arrow", "right_arrow", "back_arrow", "front_arrow"};
  return tags[static_cast<int>(exit)];
}

NextArea::NextArea() {
  expose("Event24MoveScene", [this] { Event24MoveScene(); });
}

Exit NextArea::side() const { return exitWith(exitTag, object().tag); }

// A rider is here too: the buggy's driver carries his tag.
void NextArea::onContactStay(Object& other) {
  if (isRiddenBuggy(other)) GameManager::nextAreaContactFlag = true;
  if (other.tag != "Player") return;
  if (contactMoveFlag) {
    nextAreaFlag_side = true;
    MoveScene(side());
  } else {
    // Worked out again at each contact, so the exit opens once both adhesion lists are empty,
    // without the rider having to leave it first.
    nextAreaFlag = !(GameManager::playerIsRiding() && buggyIsClungTo());
  }
}

void NextArea::onContactExit(Object& other) {
  if (other.tag == "Player") {
    nextAreaFlag = nextAreaFlag_side = false;
  } else if (isRiddenBuggy(other)) {
    GameManager::nextAreaContactFlag = false;
  } else {
    return;
  }
  // Only the player or the ridden buggy gets here, so nothing else that leaves the trigger can arm
  // the exit again.
  moveFlag = true;
}

void NextArea::update() {
  if (!Input::held() || !(nextAreaFlag || nextAreaFlag_side)) return;
  // Its arrow pressed from afar stays pressed while he walks up to it, though the camera moves it away.
  if (!Pointer::meant() || !Pointer::beganOn(object())) return;
  if (isSide(side()) ? nextAreaFlag_side : nextAreaFlag) MoveScene(side());
}

void NextArea::MoveScene(Exit exit) {
  // A refusal returns before the exit is disarmed, so a player who is busy now can still leave
  // later without stepping out.
  if (!moveFlag || !playerMayLeave()) return;
  moveFlag = false;
  // The script takes the place of the move, and the exit stays disarmed until he steps off it or a
  // move through it ends. Otherwise lasting contact could start the script again.
  if (hold() && EventManager::CanStart(setEventDataList)) {
    eventManager->SetEventData(setEventDataList, false);
    return;
  }
  coverAndSwitch(exit, [] { GameManager::tutorial->CheckTutorial(); });
}

void NextArea::DebugMoveScene(Exit exit) { coverAndSwitch(exit, {}); }

// Leaves out what `coverAndSwitch` adds to the switch: the reset of the layers, the underground
// goal, the check on Yelena and the hiding of the dialog.
void NextArea::MoveSceneEvent(Exit exit) {
  GameManager::gameState = GameState::AreaChange;
  switchArea(exit);
  uncover({});
}

void NextArea::coverAndSwitch(Exit exit, Action afterwards) {
  GameManager::gameState = GameState::AreaChange;
  GameManager::fade->FadeIn(Default::fadeStep, [this, exit, afterwards] {
    // Goes before the switch, which hands these same layers to the parallax and initialises it.
    resetLayersIfEnteredElsewhere();
    switchArea(exit);
    if (nextArea == AreaList::UnderGroundArea1) {
      DeviceController::GoalClear(ClearConditionList::VisitUnderGround, true);
    }
    leaveYelenaIfUnguarded(nextArea);
    GameManager::dialog->object().setActive(false);
    uncover(afterwards);
  });
}

void NextArea::resetLayersIfEnteredElsewhere() {
  for (const auto [area, leftBy] : areaController->areaDatas) {
    // An area left by its right exit and entered again there keeps its layers as they were;
    // entered by its left exit, it gets them back at rest. An area with no exit noted is left
    // alone.
    if (area != nextArea || leftBy == Exit::None || leftBy == nextAreaStatus.exit) continue;
    nextAreaStatus.front->localPosition = Parallaxing::frontAtRest;
    nextAreaStatus.back->localPosition = Parallaxing::backAtRest;
  }
}

// A finger that took him here by a trail's arrow lies on the arrival's arrow back, which it must not take in
// turn. One held on an end's arrow, which leads on, lies ahead of him, and holds on the way he went.
void NextArea::switchArea(Exit exit) {
  placeView();
  Pointer::fieldReplaced();
  placePlayer();
  // Notes the exit under the area being left, so it has to run before `GameManager::area` changes;
  // `SettingAreaObject` is called after the change.
  areaController->SetAreaData(GameManager::area, exit);
  GameManager::area = nextArea;
  areaController->SettingAreaObject();
  // He is lifted off the old exit here, so the flag is cleared directly and does not wait for
  // `onContactExit`.
  GameManager::nextAreaContactFlag = false;
}

void NextArea::placeView() {
  const Ref<CameraController> camera = mainCamera->get<CameraController>();
  camera->leftPoint = nextAreaStatus.areaLeftPoint;
  camera->rightPoint = nextAreaStatus.areaRightPoint;
  camera->InitPosition(nextAreaStatus.playerPosition->position(), nextAreaStatus.playerDirection);
  const Ref<Parallaxing> parallax = mainCamera->get<Parallaxing>();
  parallax->backgrounds = {nextAreaStatus.front, nextAreaStatus.back};
  parallax->Init();
}

void NextArea::placePlayer() {
  // A rider moves with the buggy, so his own saved status is not rewritten.
  if (GameManager::playerIsRiding()) return MoveBuggy();
  GameManager::savePlayerStatus = {PlayerState::stay, nextAreaStatus.playerPosition->position(),
                                   nextAreaStatus.playerDirection};
  GameManager::targetPlayer->Init();
}

void NextArea::MoveBuggy() {
  const Vec3 arrival = nextAreaStatus.playerPosition->position();
  GameManager::saveBuggyStatus.buggyPosition = {arrival.x, arrival.y + BuggyController::aboveGround, 0};
  // The cast holds only while both direction enums give the same sides the same values.
  GameManager::saveBuggyStatus.buggyDirection = static_cast<BuggyDirection>(nextAreaStatus.playerDirection);
  GameManager::saveBuggyStatus.area = nextArea;
  GameManager::targetBuggy->buggyState = BuggyController::BuggyState::stay;
  GameManager::targetBuggy->Init();
}

void NextArea::uncover(Action afterwards) {
  // Control returns when the fade has ended, not when it starts. `afterwards` runs last and so
  // finds the state already back at `Main`.
  GameManager::fade->FadeOut(Default::fadeStep, [this, afterwards] {
    moveFlag = true;
    GameManager::gameState = GameState::Main;
    runIfSet(afterwards);
  });
}

}  // namespace VYR2
