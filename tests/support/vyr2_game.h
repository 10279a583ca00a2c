#pragma once

#include "support/game.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/game_manager.h"

namespace VYR2 {

// Episode 2's main scene, played by pointer.
class Vyr2Game : public Game {
 public:
  using Game::Game;

  // Sets the flags of every script that would start by itself on a walk, and marks all tutorials seen.
  // Anik is then home, the buggy is out and the ruin is open.
  static void quietStory();

  // Loads the main scene from the store, with the player at x or at the area's entry point.
  void enter(AreaList area, std::optional<float> x = {});
  // Goes through the title to the saved game behind that slot's button.
  void continueFrom(const std::string& slotButton);
  // Removes the present area's creatures for as long as the scene lasts.
  void clearCreatures();

  // On foot or by buggy. False if something has stopped him short, or the area has changed.
  bool walkTo(float x);
  // Walks to the exit and takes it; true once he stands in the neighbour and is free to move.
  bool goTo(AreaList neighbour);

  static PlayerController& player() { return *GameManager::targetPlayer; }
  static const AreaPlan& plan() { return planOf(GameManager::area); }
};

}  // namespace VYR2
