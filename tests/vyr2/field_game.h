#pragma once

#include "support/game.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {

// A new game of episode 2, standing at an area's entry point, with every tutorial read and the first
// story events out of the way. The buggy has been rolled out, at the base.
class FieldGame : public Game {
 public:
  explicit FieldGame(AreaList area = AreaList::BaseCamp, HarnessOptions options = {});

  // Restarts the main scene with the player at an area's entry point. What is not in the store is lost.
  void startIn(AreaList area);
  // Puts the player, on foot, at a world x of the current area.
  void standAt(float x);
  // Takes the current area's creatures away, gas vents included.
  void clearCreatures();
  void setFlags(std::initializer_list<EventFlagList> flags, bool on = true);
  // Straight into the ship scene, after the autosave that boarding makes.
  void enterShip(SpaceShipMode facility);
  // Opens the menu on a tab: "Bag", "Tool", "Status" or "Settings".
  void openMenu(const std::string& tab);
  bool waitForState(GameState state, int maxSteps = 600);
};

}  // namespace VYR2
