/*
 * Puts the player at a chosen place by writing the saved state and then loading the scene from it,
 * and from there plays by pointer. The constructor first marks the story and tutorials as seen, so
 * it must run before a scene is entered. The shortcuts for standing, riding and arriving share one
 * path, which stores the arrival, saves, resumes and waits for control. Walking and leaving by an
 * exit hold a finger on the screen and throw when the player gets nowhere.
 */
#include "support/vyr1_game.h"

#include <fmt/format.h>

#include <numeric>

#include "platform/core/host.h"
#include "platform/input/input.h"
#include "vyr1/world/enemy_point.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr size_t tutorialPages = 13;
// A height of the screen at which no button stands.
constexpr float clearY = 600;

}  // namespace

Vyr1Game::Vyr1Game(HarnessOptions options) : Game(std::move(options)) {
  for (const STORYKEY key : enumValues<STORYKEY>()) SaveData::SetBool(StoryKeyHelper::getKey(key), true);
  std::vector<int> pages(tutorialPages);
  // Pages are numbered from 0, so 13 of them give 0 to 12.
  std::iota(pages.begin(), pages.end(), 0);
  SaveData::SetList(keyOf(KEY::tutorialVisible), pages);
}

void Vyr1Game::arrive(const Destination& destination, MoveMode mode) {
  if (mode == MoveMode::Riding) {
    SaveData::SetString(keyOf(KEY::initBuggyScene), destination.nextArea);
    // The buggy is stored apart from the player, at the same point raised by its lift, and with a
    // full battery.
    SaveData::SetVector2(keyOf(KEY::initBuggyPos), destination.nextPos + Vec2{0, buggy::lift});
    buggy::buggybattery = 1;
    buggy::saveBattery();
  }
  storeArrival(destination);
  VYR1::move::movemode = mode;
  storeMoveMode();
  // Everything above has to be stored by now, as the scene to load is read back from the saved
  // data.
  SaveData::Save();
  resume();
}

namespace {

Destination standingIn(const std::string& scene, float x) {
  const Area& area = *findArea(scene);
  return area.destinationAt(area.standingAt(x), Facing::Right);
}

}  // namespace

void Vyr1Game::standIn(const std::string& scene, float x) { arrive(standingIn(scene, x), MoveMode::Locked); }

void Vyr1Game::rideIn(const std::string& scene, float x) { arrive(standingIn(scene, x), MoveMode::Riding); }

void Vyr1Game::arriveBy(const Area::Exit& exit, bool riding) {
  arrive(destinationOf(exit), riding ? MoveMode::Riding : MoveMode::Locked);
}

void Vyr1Game::resume() {
  loadScene(SaveData::GetString(keyOf(KEY::initScene), baseScene));
  settle();
}

void Vyr1Game::settle() {
  wait(30);
  // Throws instead of returning false, so a test cannot go on with a player who ignores its input.
  if (!waitFor(playerInControl, 240)) throw FatalError("the player stays locked in " + Scene::name());
}

std::vector<std::string> Vyr1Game::controlsMeeting(const std::string& name) const {
  const std::vector<VisibleControl> controls = look().controls;
  std::vector<std::string> meeting;
  for (const VisibleControl& one : controls) {
    for (const VisibleControl& other : controls) {
      // Two controls of the wanted name are not compared with each other, but another that meets
      // both is listed twice.
      if (one.name == name && other.name != name && one.box.overlaps(other.box))
        meeting.push_back(fmt::format("{} at {},{}", other.name, other.box.x, other.box.y));
    }
  }
  return meeting;
}

void Vyr1Game::clearCreatures() {
  for (const auto& point : Scene::findAll<enemypoint>()) point->object().destroy();
  for (const auto& creature : Scene::findAllByTag("enemy")) creature->destroy();
}

void Vyr1Game::keepAlive() {
  // Takes the place of any hook set here before.
  afterEachStep = [] {
    HP::hp = HP::maxHP;
    battery::Battery = battery::maxbattery;
    buggy::buggybattery = 1;
  };
}

void Vyr1Game::walkTo(float target) {
  const Ref<VYR1::move> walker = VYR1::move::instance;
  const auto finger = [&] {
    // A target beyond the picture is held at its edge, one pixel in. The place is worked out anew
    // for each move, since the camera may have shifted in between.
    return Vec2{std::clamp(onScreen({target, 0}).x, 1.f, Screen::width - 1), clearY};
  };
  // The walker's reference goes empty when the scene is left, which ends the walk before his
  // position is read. Riding gets the wider tolerance.
  const auto done = [&] { return !walker || std::abs(x() - target) < (playerRides() ? 0.21f : 0.11f); };
  press(finger());
  for (int steps = 0; !done(); ++steps) {
    if (steps > 2000)
      throw FatalError("the way to x " + std::to_string(target) + " is barred in " + Scene::name());
    move(finger());
  }
  release();
  wait(2);
}

void Vyr1Game::goTo(const std::string& neighbour) {
  const Area& area = *currentArea();
  const auto exit = std::ranges::find(area.exits, neighbour, &Area::Exit::to);
  if (exit == area.exits.end()) throw FatalError(area.name + " has no way to " + neighbour);
  // An exit without an x of its own lies at an end of the area, and walking there is enough to
  // take it.
  walkTo(exit->from.x.value_or(area.endX(exit->from.end)));
  if (exit->from.x) {
    // Waits until the player stands in the middle two thirds of the screen, less than a third of
    // its width from the centre, before the spot to tap is worked out.
    waitFor([&] { return std::abs(onScreen({x(), 0}).x - Screen::width / 2) < Screen::width / 3; }, 120);
    tap(onScreen(VYR1::move::serchTag(player().object(), "road")->position().xy()));
  }
  // Settling comes after the change of scene; before it, the player of the old scene could count
  // as in control.
  until(neighbour, 60);
  settle();
}

void Vyr1Game::tapWhenShown(const std::string& name) {
  waitFor([&] { return control(name).has_value(); }, 300);
  tap(name);
}

}  // namespace VYR1
