#pragma once

#include "platform/scene/scene.h"
#include "vyr1/items/respawn_clock.h"

namespace VYR1 {

// Makes a creature, and makes it again five minutes after its death.
class enemypoint : public Component {
 public:
  // Tells the point that made the creature of that name that it has died.
  static void markDead(const std::string& objectName);

  Template enemyObj;
  // Unique in the game: it names the creature and the keys in the settings store.
  std::string enemytag;

  void start() override { clock = RespawnClock(objectName()); }
  void update() override;

 private:
  enum class Flag { Due = 0, Waiting = 1, Spawned = 2 };

  std::string objectName() const { return "enemy_" + enemytag; }
  void noticeDeath();
  void spawn();
  void fadeIn();

  RespawnClock clock;
  Flag enemyflag = Flag::Waiting;
  Ref<Object> enObj;
  float fadein = 0;
};

}  // namespace VYR1
