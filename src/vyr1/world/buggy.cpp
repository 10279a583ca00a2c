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
#include "vyr1/world/stop_point.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/temperature.h"

// Where the buggy is, and getting in and out. Driving is in buggy_driving.cpp, its buttons in
// buggy_buttons.cpp.
namespace VYR1 {
namespace {

constexpr const char* firstScene = "main_b5";
// The western lake, and the two areas that only the buggy reaches through it.
constexpr const char* westernLake = "main_c2";
constexpr float cliffParkingSlack = 2;
constexpr int firstSightMessage = 18;

bool isBeyondWesternLake(std::string_view scene) { return scene == "main_c3" || scene == "main_c4"; }

struct Parking {
  std::string scene;
  Vec2 place;
};

Parking storedParking() {
  const std::string scene = SaveData::GetString(keyOf(KEY::initBuggyScene));
  return {isFieldScene(scene) ? scene : firstScene, storedPlace(KEY::initBuggyPos, SystemScript::pos_buggy)};
}

// Whether water lies between the buggy and a player who has no other way to it.
bool isOutOfReach(const Parking& parking) {
  const std::string playerScene = SaveData::GetString(keyOf(KEY::initScene), baseScene);
  const float playerX = SaveData::GetVector2(keyOf(KEY::initPos), SystemScript::pos).x;
  const bool together = playerScene == parking.scene;
  if (isBeyondWesternLake(parking.scene)) {
    return !together && playerScene != westernLake && playerX <= findArea(westernLake)->lake->right;
  }
  const auto& lake = findArea(parking.scene)->lake;
  if (!lake || parking.place.x > lake->right) return false;
  if (together) return playerX >= lake->right;
  return parking.scene != westernLake || !isBeyondWesternLake(playerScene);
}

Parking towedAshore(const Parking& parking) {
  const Parking ashore{isBeyondWesternLake(parking.scene) ? westernLake : parking.scene,
                       {buggy::shoreX, parking.place.y}};
  SaveData::SetString(keyOf(KEY::initBuggyScene), ashore.scene);
  SaveData::SetVector2(keyOf(KEY::initBuggyPos), ashore.place);
  SaveData::Save();
  return ashore;
}

}  // namespace

void buggy::start() {
  _ondo = ondo::instance->getondo();
  _noppoObj = Scene::find("noppo");
  batteryuseflag = false;
  getoffflag = true;
  Parking parking = storedParking();
  if (!playerRides() && isOutOfReach(parking)) parking = towedAshore(parking);
  placeAt(parking.place);
  face(storedFacing(KEY::initBuggyMuki));
  object().setActive(parking.scene == Scene::name());
  buggybattery = std::clamp(SaveData::GetFloat(keyOf(KEY::initBuggyBattery)), 0.f, 1.f);
  if (playerRides()) ride();
  parkOnCliff();
  writeLabels();
}

void buggy::parkOnCliff() {
  if (!buggyPosCheckPoint || !object().active() || pos.y <= 0 || playerRides()) return;
  placeAt({std::min(pos.x, *buggyPosCheckPoint + cliffParkingSlack), pos.y});
}

void buggy::ride() {
  mode = BuggyMode::Driven;
  move::movemode = MoveMode::Riding;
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
  chara->placeAt(object().position().xy() - Vec2{0, lift});
  showDriver(false);
  SaveData::SetString(keyOf(KEY::initBuggyScene), Scene::name());
  storePlace();
  SaveData::SetInt(keyOf(KEY::initMode), static_cast<int>(MoveMode::Free));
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
  if (!std::exchange(messageflag, true)) tellStory(STORYKEY::firstLookBuggy, firstSightMessage);
}

void buggy::meetWall(const Object& wall) {
  const stoppoint::Kind kind = wall.getInChildren<stoppoint>()->no;
  if ((kind == stoppoint::Kind::Wall || kind == stoppoint::Kind::BuggyWall) && stopAtWall(wall))
    setMotion(false, true);
}

void buggy::onContactExit(Object& other) {
  if (other.name != "character") return;
  mode = BuggyMode::Parked;
  hideButtons();
  batteryuseflag = false;
}

}  // namespace VYR1
