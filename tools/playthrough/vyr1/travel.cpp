/*
 * Moves him about, on foot or in the buggy. goTo plans a route, follows only its first exit and
 * plans again, because carryOn may have changed where he is or whether he rides; walkTo covers the
 * ground within one area by repeated stepToward. mount and mapNextCell build on goTo, and look at
 * the state again afterwards instead of counting on arrival.
 */
#include <fmt/format.h>

#include "common/system_script.h"
#include "platform/core/clock.h"
#include "playthrough/vyr1/surveyor.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/map.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

// From the top of the screen: on the ground, where no button floats.
constexpr float clearRow = 620;
constexpr int patience = 10 * Time::stepsPerSecond;
constexpr int mostTries = 10;

// As the pin on the map shows it. It has no pin before it has been found.
Place buggyPlace() {
  const Area* area = findArea(SaveData::GetString(keyOf(KEY::initBuggyScene), "main_b5"));
  if (area == currentArea()) return {area, buggy::instance->object().x()};
  return {area, storedPlace(KEY::initBuggyPos, SystemScript::pos_buggy).x};
}

Ref<Object> nearestRoadArrow() { return move::serchTag(move::instance->object(), "road"); }

}  // namespace

Place Surveyor::here() { return {currentArea(), move::instance->object().x()}; }

void Surveyor::stepToward(float x) {
  // The pointer goes 1.5 ahead at most: from 10 towards 17 it is held at 11.5, towards 10.4 at
  // 10.4 itself. It stays down afterwards, so the caller must let go.
  constexpr float reach = 1.5f;
  pilot_.point({pilot_.onScreen({here().x + std::clamp(x - here().x, -reach, reach), 0}).x, clearRow});
  carryOn();
}

bool Surveyor::walkTo(float x) {
  constexpr float closeEnough = 0.3f;
  const Area* area = currentArea();
  float best = std::abs(x - here().x);
  for (int stalled = 0; stalled < patience && best > closeEnough; ++stalled) {
    stepToward(x);
    if (currentArea() != area) break;
    // Only a new smallest distance counts as progress. If he has been within 4.9 and is pushed
    // back to 5.2, the rounds go on counting as stalled until he gets below 4.9.
    if (std::abs(x - here().x) >= best) continue;
    best = std::abs(x - here().x);
    stalled = 0;
  }
  pilot_.letGo();
  return currentArea() == area && best <= closeEnough;
}

void Surveyor::takeExit(const Area::Exit& exit) {
  // An exit without an x of its own lies at the area's end and is passed by walking; one with an x
  // needs a tap on its road arrow as well.
  if (!walkTo(exitX(*currentArea(), exit)) || !exit.from.x) return;
  pilot_.tap(pilot_.onScreen(nearestRoadArrow()->position().xy()));
  idle(0.1f);
}

void Surveyor::goTo(Place target) {
  for (int failures = 0; failures < mostTries;) {
    carryOn();
    readTutorials();
    const Area* area = currentArea();
    const std::optional<Route> route = findRoute(here(), target, playerRides());
    // The buggy has run flat, or he has been thrown out of it.
    if (!route) return;
    if (!route->firstExit && walkTo(target.x)) return;
    if (route->firstExit) takeExit(*route->firstExit);
    // Only failures in a row within one area add up, so a long way through many areas does not use
    // up the tries.
    failures = currentArea() == area ? failures + 1 : 0;
  }
  pilot_.giveUp(fmt::format("the way to {} at {} is shut", target.area->name, target.x));
}

void Surveyor::mount() {
  constexpr float worthCharging = 0.3f;
  for (int tries = 0; !playerRides(); ++tries) {
    if (tries > mostTries) pilot_.giveUp("the buggy cannot be boarded");
    goTo(buggyPlace());
    idle(1);
    // Charging and boarding take separate rounds: after a pack the loop comes round again, and
    // boards once the charge is high enough or no pack is left.
    if (buggy::buggybattery < worthCharging && bestPack()) {
      use(*bestPack(), {"useBuggy"});
    } else {
      pilot_.pushIfShown("ridebtn");
    }
    carryOn();
  }
}

bool Surveyor::mapNextCell(std::string_view scenePrefix) {
  mount();
  std::map<float, Place> blanks;
  for (const Area& area : allAreas()) {
    for (size_t i = 0; i < area.cells.size() && area.name.starts_with(scenePrefix); ++i) {
      const Place place{&area, area.cellX(i)};
      // The map sorts the blank cells by length of route, so the first is the nearest. Of two at
      // the same length the later one replaces the other, which stays blank and turns up in a
      // later call. A rider must have a way to every blank cell, as the route is used unasked.
      if (!(*map::sel)[area.cells[i].x][area.cells[i].y])
        blanks[findRoute(here(), place, true)->length] = place;
    }
  }
  if (blanks.empty()) return false;
  goTo(blanks.begin()->second);
  // A step more, for the map to take note.
  pilot_.wait(1);
  carryOn();
  return true;
}

}  // namespace VYR1
