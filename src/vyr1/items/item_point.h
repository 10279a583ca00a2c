#pragma once

#include "platform/scene/scene.h"
#include "vyr1/items/respawn_clock.h"

namespace VYR1 {

// Makes a pick-up or a one-shot vein, and makes it again five minutes after it was taken.
class itempoint : public Component {
 public:
  // Tells the point that made the object of that name that it is gone.
  static void markTaken(const std::string& objectName);

  Template itemObj;
  // Unique in the game: it names the object and the keys in the settings store.
  std::string itemtag;

  void start() override;
  void update() override;

 private:
  enum class Flag { Due = 0, Waiting = 1, Created = 2 };

  std::string objectName() const { return "item_" + itemtag; }
  void noticeTaking();
  void create();

  RespawnClock clock;
  Flag itemflag = Flag::Waiting;
  Ref<Object> itObj;
};

}  // namespace VYR1
