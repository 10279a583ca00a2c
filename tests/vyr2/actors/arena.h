#pragma once

#include <map>

#include "support/vyr2_game.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/enemy_controller.h"

namespace VYR2 {

// The main scene with the story quiet, the batteries full and the player's hands empty.
class Arena : public Vyr2Game {
 public:
  Arena();

  // Enters an area and removes its creatures. Without `x` the player stands in its middle.
  void enterEmpty(AreaList area = AreaList::NormalArea1, std::optional<float> x = {});
  // A creature this far to the player's right, facing left.
  Ref<EnemyController> meet(EnemyKind kind, float distance);
  // Selects stones, of which he has none.
  static void disarm();
  // Through the weapon tab.
  void select(WeaponList weapon);
  // Uses one from the bag's page.
  void spray();

  // Parks the buggy where the player stands.
  void fetchBuggy();
  // Each waits for its button and taps it.
  void board() { tapWhenShown("RideButton"); }
  void getOff() { tapWhenShown("GetOffButton"); }
  void tapWhenShown(const std::string& name);

  // The life that the next hit takes; 0 if none comes.
  float nextHit(int maxSteps = 900);
  // What creatures have dropped and is still lying about.
  static std::map<ItemList, int> drops();

  static Object& areaRoot();
  static BuggyController& buggy() { return *GameManager::targetBuggy; }
  static float playerX() { return player().object().x(); }
};

}  // namespace VYR2
