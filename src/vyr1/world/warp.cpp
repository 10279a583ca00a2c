/*
 * Runs the pad of an area: standing on it long enough first releases it, and later opens the map
 * for a warp. Contact events set getmode, update turns it into a count of frames, and
 * stoodLongEnough chooses between release and map. A warp starts at setwarp, which plays the
 * departure and then lets moveScene store the arrival and load the next scene. There start finds
 * SystemScript::warpflag still set, hides the player on the pad and finishes through setwarped and
 * activeCharacter. The standing gauge, item::itemp, is shared with the picking up of items.
 */
#include "vyr1/world/warp.h"

#include "common/save_data.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/io/content.h"
#include "platform/motion/animator.h"
#include "platform/scene/shape.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/map.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr float departureSeconds = 0.5f, arrivalDelay = 0.5f, arrivalSeconds = 0.64f;
constexpr int idleFramesToClearGauge = 5;
constexpr int firstReleaseMessage = 19;
constexpr int allPadsGoal = 16;

std::vector<WarpSite> readSites() {
  std::vector<WarpSite> sites;
  for (const Content& row : Content::load("content/vyr1/warp_sites.yaml").items()) {
    row.allowKeys({"tag", "scene", "label", "question", "player", "camera", "back", "front"});
    const Destination destination{
        row["scene"].as<std::string>(), row["player"].as<Vec2>(), Facing::Right,
        row["camera"].as<Vec2>(),       row["back"].as<Vec2>(),   row["front"].as<Vec2>()};
    sites.push_back({row["tag"].as<int>(), row["label"].as<Text>(), row["question"].as<Text>(), destination});
  }
  return sites;
}

void countRelease(int tag) {
  const std::string key = GoalKeyHelper::getKey(GOALKEY::releaseWarpPointTag);
  std::vector<int> tags = SaveData::GetList<int>(key);
  // A tag counts once, so the size of the list is the number of different pads released, and the
  // goal is reported only by the release that completes it.
  if (std::ranges::count(tags, tag) > 0) return;
  tags.push_back(tag);
  SaveData::SetList(key, tags);
  SaveData::Save();
  if (tags.size() == warpSites().size()) reportGoal(allPadsGoal);
}

void clearGauge() {
  item::itemp = 0;
  move::instance->slider1->setActive(false);
}

// Compares the bounds of the two shapes, not their exact outlines.
bool overlap(const Object& a, const Object& b) {
  return a.get<Shape>()->bounds().overlaps(b.get<Shape>()->bounds());
}

void beginWarping() {
  move::movemode = MoveMode::Warping;
  move::instance->setVisible(false);
}

}  // namespace

bool WarpSite::released() const { return SaveData::GetInt(key()) == 1; }

const std::vector<WarpSite>& warpSites() {
  // Read once, at the first call; the references handed out stay valid from then on.
  static const std::vector<WarpSite> sites = readSites();
  return sites;
}

const WarpSite& warpSiteIn(std::string_view scene) {
  // The stated return type spares a copy of the scene name for each site compared.
  return *std::ranges::find(
      warpSites(), scene, [](const WarpSite& site) -> std::string_view { return site.destination.nextArea; });
}

void warp::start() {
  _releaseflag = site().released();
  if (!_releaseflag) return;
  if (SystemScript::warpflag) {
    beginWarping();
    // The player must be moved before the overlap test at the end, which would otherwise look at
    // his old place and let the map open on arrival.
    move::instance->placeAt({object().x(), move::instance->pos.y});
    after(arrivalDelay, [this] { setwarped(); });
  } else {
    _anim->setBool("startup", true);
  }
  // A player who arrives on the pad, by warp or by launch, has just chosen where to be: its map waits until
  // he steps onto it.
  offered = overlap(object(), move::instance->object());
}

// A player beside a buggy parked on the pad has come to get in: its map would cover the ride button.
void warp::update() {
  // Remembered before this step's change, so that the end of the method can tell whether the pad
  // moved the gauge.
  const int gauge = item::itemp;
  if (!getmode) {
    p = 0;
  } else if (!offered && move::movemode != MoveMode::Locked && move::movemode != MoveMode::Warping &&
             !playerRides() && !buggy::batteryuseflag) {
    // The gauge keeps the larger count, so a pad just stepped on doesn't pull back a count that is
    // already further on.
    item::itemp = std::max(item::itemp, ++p);
  }
  if (p >= item::framesToCollect) stoodLongEnough();
  cun = item::itemp == gauge ? cun + 1 : 0;
  // Tested for equality so that the gauge is cleared once in an idle spell. With a test for "at
  // least", the pad would wipe it in each later frame too, including what picking up an item had
  // put there.
  if (cun == idleFramesToClearGauge) clearGauge();
}

void warp::stoodLongEnough() {
  p = 0;
  clearGauge();
  // A release leaves offered false, so a player who stays on the pad starts a new count, and that
  // one opens the map.
  if (!_releaseflag) return release();
  // Once a stand: a player who closes the map and stays put is not asked again until he steps off.
  offered = true;
  map::mapmode = map::Mode::Warping;
  map::instance->activeMap();
}

void warp::release() {
  // Lives until the method ends, so it spans the save here and the one in countRelease.
  const SaveData::Together oneSave;
  setSE::SE(setSE::Pad);
  _anim->setBool("startup", true);
  // Kept in step with the stored key, because update and stoodLongEnough look at the flag and not
  // at the save.
  _releaseflag = true;
  SaveData::SetInt(site().key(), 1);
  SaveData::Save();
  tellStory(STORYKEY::firstReleaseWarp, firstReleaseMessage);
  countRelease(warpTag);
}

void warp::onContactStay(Object& other) {
  if (other.name == "character") getmode = true;
}

void warp::onContactExit(Object& other) {
  if (other.name != "character") return;
  getmode = false;
  offered = false;
  other.get<move>()->slider1->setActive(false);
}

void warp::setwarp() {
  setSE::SE(setSE::Warp);
  // Static, so it outlasts the change of scene and tells the next pad's start that the player
  // arrives by warp.
  SystemScript::warpflag = true;
  beginWarping();
  _anim->setBool("startup", false);
  _anim->setTrigger(move::instance->muki == Facing::Left ? "warpleft" : "warp");
  after(departureSeconds, [this] { moveScene(); });
}

void warp::moveScene() {
  storeArrival(warpSiteIn(warpCanvas::warpScene).destination);
  // Changes only the value in memory; the battery meter saves it when the scene changes. A charge
  // of 100 arrives as 60.
  battery::BatteryDM(warpCanvas::useBattery);
  SaveData::Remove(keyOf(KEY::initMuki));
  storeMoveMode();
  buggy::instance->storePlace();
  SaveData::Save();
  Scene::load(warpCanvas::warpScene);
}

void warp::setwarped() {
  setSE::SE(setSE::Warp);
  _anim->setTrigger("warped");
  SystemScript::warpflag = false;
  after(arrivalSeconds, [this] { activeCharacter(); });
}

void warp::activeCharacter() {
  move::instance->setVisible(true);
  // A lock that was set during the arrival is left in place for whoever set it.
  if (move::movemode != MoveMode::Locked) move::movemode = MoveMode::Free;
}

}  // namespace VYR1
