#pragma once

#include "support/game.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {

// Episode 1's field, with the story told and the tutorials seen, so that nothing interrupts.
class Vyr1Game : public Game {
 public:
  explicit Vyr1Game(HarnessOptions options = {.english = true});

  static VYR1::move& player() { return *VYR1::move::instance; }
  static buggy& car() { return *buggy::instance; }
  static float x() { return player().object().x(); }

  // Shortcuts. Each of the three that load a scene waits until the player is in control.
  void standIn(const std::string& scene, float x);
  void rideIn(const std::string& scene, float x);
  // As a scene change by that exit would bring him in, on foot or riding.
  void arriveBy(const Area::Exit& exit, bool riding);
  // The saved scene, as the title's start would load it.
  void resume();
  static void clearCreatures();
  // From now on life and both batteries stay full.
  void keepAlive();

  // By pointer, on foot or riding. `walkTo` stops early if the scene changes.
  void walkTo(float x);
  void goTo(const std::string& neighbour);
  void tapWhenShown(const std::string& control);
  void settle();
  // The other controls in sight that meet one of this name, as "name at x,y".
  std::vector<std::string> controlsMeeting(const std::string& name) const;

 private:
  void arrive(const Destination& destination, MoveMode mode);
};

}  // namespace VYR1
