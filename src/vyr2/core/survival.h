#pragma once

#include "platform/scene/object.h"

class Image;
class Label;

namespace VYR2 {

class EventPoint;

// The game manager's clocks: play time always, and in `Main` the battery, life, poison, the big
// octopus's stay and the drinks.
class Survival : public Component {
 public:
  Ref<Label> playTimeText;
  // Each shows, by its fill, the time that its drink has left.
  Ref<Image> hotDrink, coldDrink;
  // The poison marks on the life gauge, the player and the buggy.
  Ref<Object> poisonEffectForLife;
  std::vector<Ref<Object>> poisonEffects;
  Ref<EventPoint> batteryEvent;

  Survival();

  void update() override;

 private:
  void tickBattery();
  void tickLife();
  void tickPoison();
  void endPoison();
  void showPoison(bool shown);

  float batteryDecreaseTime = 0, lifeDecreaseTime = 0, poisonDamageTime = 0;
  // The poison still acts after the player has left it.
  bool poisonDamageRugFlag = false;
  int poisonDamageEndCount = 0;
};

}  // namespace VYR2
