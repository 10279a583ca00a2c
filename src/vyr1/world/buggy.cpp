/*
 * Restores the buggy when a scene starts, and joins it to the player or parts them. start() reads
 * the stored parking place, shows the buggy only in that scene and calls ride() again if the
 * player is riding. ride() and getoffbtn() are opposites: one makes the player a child of the
 * buggy and removes its map pin, the other undoes both and saves. The contact handlers show the
 * buttons at the player's approach and stop the buggy at walls.
 */
#include "vyr1/world/buggy.h"

#include "common/language.h"
#include "common/save_data.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/motion/animator.h"
#include "platform/ui/slider.h"
#include "vyr1/world/map_pins.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/standings.h"
#include "vyr1/world/stop_point.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/temperature.h"

// Where the buggy is, and getting in and out. Driving is in buggy_driving.cpp, its buttons in
// buggy_buttons.cpp.
namespace VYR1 {
namespace {

constexpr const char* firstScene = "main_b5";
constexpr float cliffParkingSlack = 2;
constexpr int firstSightMessage = 18;

Parking storedParking() {
  const std::string scene = SaveData::GetString(keyOf(KEY::initBuggyScene));
  // An empty or unknown scene name falls back to the first scene; the place is read separately,
  // with its own fallback.
  return {isFieldScene(scene) ? scene : firstScene, storedPlace(KEY::initBuggyPos, SystemScript::pos_buggy)};
}

// A buggy left where the player cannot walk to it is towed to his side of the water.
Parking reachableParking() {
  const Parking parked = storedParking();
  const Parking reached = withinReach(parked, SaveData::GetString(keyOf(KEY::initScene), baseScene),
                                      SaveData::GetVector2(keyOf(KEY::initPos), SystemScript::pos));
  // Without a move, neither the store nor the map pin is touched.
  if (reached == parked) return parked;
  SaveData::SetString(keyOf(KEY::initBuggyScene), reached.scene);
  SaveData::SetVector2(keyOf(KEY::initBuggyPos), reached.place);
  mappop::pinBuggyAt(findArea(reached.scene)->cellAt(reached.place.x));
  return reached;
}

}  // namespace

void buggy::start() {
  _ondo = ondo::instance->getondo();
  _noppoObj = Scene::find("noppo");
  batteryuseflag = false;
  getoffflag = true;
  // A ridden buggy is with the player, so only a parked one may be towed.
  const Parking parking = playerRides() ? storedParking() : reachableParking();
  placeAt(parking.place);
  face(storedFacing(KEY::initBuggyMuki));
  object().setActive(parking.scene == Scene::name());
  // Keeps a stored charge outside 0 to 1 from reaching the gauge and the drain.
  buggybattery = std::clamp(SaveData::GetFloat(keyOf(KEY::initBuggyBattery)), 0.f, 1.f);
  if (playerRides()) ride();
  parkOnCliff();
  writeLabels();
}

void buggy::parkOnCliff() {
  if (!buggyPosCheckPoint || !object().active() || pos.y <= 0 || playerRides()) return;
  // Limits only how far right it may stand: with the check point at 10, a buggy at 15 moves to 12
  // and one at 11 stays.
  placeAt({std::min(pos.x, *buggyPosCheckPoint + cliffParkingSlack), pos.y});
}

void buggy::ride() {
  mode = BuggyMode::Driven;
  move::movemode = MoveMode::Riding;
  // The target becomes the present place, so no earlier one is left to drive toward.
  tappos = pos;
  chara->object().setParent(&object());
  chara->object().setPosition(object().position());
  showDriver(true);
  mappop::removeBuggyPin();
}

void buggy::getoffbtn() {
  const SaveData::Together oneSave;
  mode = BuggyMode::Parked;
  forgetStandstill();
  anim->setBool("run", false);
  slider1->setActive(false);
  chara->object().setParent(nullptr);
  // The buggy rides `lift` above a standing player, so a buggy at height 0.7 sets him down at 0.
  // He must be detached and placed before storeStandings() runs.
  chara->placeAt(object().position().xy() - Vec2{0, lift});
  showDriver(false);
  storeStandings();
  // The stored mode is already Free while the live one becomes GettingOff below, so a game loaded
  // from this save does not resume in the middle of getting off.
  SaveData::SetInt(keyOf(KEY::initMode), static_cast<int>(MoveMode::Free));
  // Its Save() comes after the writes above, so it covers them too.
  saveBattery();
  move::movemode = MoveMode::GettingOff;
  mappop::pin4();
}

void buggy::showDriver(bool aboard) {
  chara->setVisible(!aboard);
  chara->anim->setBool("null", aboard);
  chara2->setActive(aboard);
}

void buggy::storePlace() const {
  SaveData::SetVector2(keyOf(KEY::initBuggyPos), object().position().xy());
  storeFacing(KEY::initBuggyMuki, muki);
}

// Charge above full is lost: 0.9 plus 0.3 gives 1. Nothing is saved here.
void buggy::BatteryRC(float d) { buggybattery = std::min(buggybattery + d, 1.f); }

void buggy::saveBattery() {
  SaveData::SetFloat(keyOf(KEY::initBuggyBattery), buggybattery);
  SaveData::Save();
}

void buggy::onContactStay(Object& other) {
  if (other.name == "character") meetPlayer();
  if (other.tag == "stoppoint") meetWall(other);
  if (other.tag == "mizutamari" && playerRides()) chara->washOffWooBlood();
}

void buggy::meetPlayer() {
  if (move::movemode == MoveMode::Free) showButtons();
  batteryuseflag = true;
  // The exchange sets the flag at the first meeting, so this object tells the story at most once,
  // however long the contact lasts.
  if (!std::exchange(messageflag, true)) tellStory(STORYKEY::firstLookBuggy, firstSightMessage);
}

void buggy::meetWall(const Object& wall) {
  // Every object tagged "stoppoint" needs a stoppoint component among its children.
  const stoppoint::Kind kind = wall.getInChildren<stoppoint>()->no;
  // The kind is tested first, so stopAtWall() is not called for points that do not concern the
  // buggy.
  if ((kind == stoppoint::Kind::Wall || kind == stoppoint::Kind::BuggyWall) && stopAtWall(wall))
    setMotion(false, true);
}

void buggy::onContactExit(Object& other) {
  if (other.name != "character") return;
  // Parked whatever the mode was, so leaving the buggy also ends Locked and ToNoppo.
  mode = BuggyMode::Parked;
  hideButtons();
  batteryuseflag = false;
}

}  // namespace VYR1
