#include "vyr1/world/standings.h"

#include "vyr1/world/buggy.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

// A game left in mid-jump resumes on the cliff.
constexpr Vec2 cliffResumePoint{4.5f, 4.46f};

// The dry land that a walker cannot leave but by the buggy. The mainland holds the near shores; the
// sandbank beyond the western lake leads out onto its near shore, but no road on foot leads in.
enum class Ground { Mainland, Water, FarShore, Sandbank };

struct Footing {
  Ground ground = Ground::Mainland;
  std::string lake;  // the scene of the lake that cuts it off

  bool operator==(const Footing&) const = default;
};

constexpr const char* westernLake = "main_c2";

Footing footingAt(const std::string& scene, float x) {
  if (scene == "main_c3") return {Ground::FarShore, westernLake};
  if (scene == "main_c4") return {Ground::Sandbank, westernLake};
  const Area* area = findArea(scene);
  if (!area || !area->lake || x > area->lake->right) return {};
  return {x < area->lake->left ? Ground::FarShore : Ground::Water, scene};
}

bool reaches(const Footing& walker, const Footing& car) {
  if (car.ground == Ground::Water) return false;
  if (car.ground == Ground::Mainland) return walker.ground != Ground::FarShore;
  return walker == car;
}

// The buggy stands as far from the water's edge on the far shore as it does on the near one.
Parking onShore(const std::string& scene, Ground side) {
  const Area::Lake& lake = *findArea(scene)->lake;
  const float x = side == Ground::FarShore ? lake.left - (buggy::shoreX - lake.right) : buggy::shoreX;
  return {scene, findArea(scene)->standingAt(x) + Vec2{0, buggy::lift}};
}

Vec2 playerPlace() {
  const move& player = *move::instance;
  Vec2 place = player.object().position().xy();
  if (move::movemode == MoveMode::Jumping) return cliffResumePoint;
  if (playerRides()) place.y = player.buggyObj->object().y() - buggy::lift;
  return place;
}

}  // namespace

bool inLake(std::string_view scene, float x) {
  const Area* area = findArea(scene);
  return area && area->lake && area->lake->left <= x && x <= area->lake->right;
}

Vec2 ashore(std::string_view scene, Vec2 place) {
  return inLake(scene, place.x) ? findArea(scene)->lake->nearShore() : place;
}

Standings standingsNow() {
  const buggy& car = *move::instance->buggyObj;
  Standings now{playerPlace(), car.object().position().xy()};
  const bool carHere = car.object().active();
  if (inLake(Scene::name(), now.player.x) || (carHere && inLake(Scene::name(), now.buggy.x))) {
    now.player = ashore(Scene::name(), now.player);
    if (carHere) now.buggy = onShore(Scene::name(), Ground::Mainland).place;
  }
  return now;
}

void storeStandings() {
  const Standings now = standingsNow();
  const move& player = *move::instance;
  const buggy& car = *player.buggyObj;
  SaveData::SetVector2(keyOf(KEY::initPos), now.player);
  storeFacing(KEY::initMuki, player.muki);
  if (car.object().active()) SaveData::SetString(keyOf(KEY::initBuggyScene), Scene::name());
  SaveData::SetVector2(keyOf(KEY::initBuggyPos), now.buggy);
  storeFacing(KEY::initBuggyMuki, car.muki);
  if (move::movemode != MoveMode::Jumping) cameramove::instance->storePlaces();
}

Parking withinReach(const Parking& parked, const std::string& playerScene, Vec2 player) {
  const Footing walker = footingAt(playerScene, ashore(playerScene, player).x);
  const Footing car = footingAt(parked.scene, parked.place.x);
  if (reaches(walker, car)) return parked;
  if (walker.ground == Ground::FarShore) return onShore(walker.lake, Ground::FarShore);
  return onShore(car.lake, Ground::Mainland);
}

}  // namespace VYR1
