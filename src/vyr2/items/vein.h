#pragma once

#include "vyr2/items/drop.h"

class Animator;

namespace VYR2 {

// Dug by holding its button. Its object stands on the ground.
class Vein : public Component {
 public:
  enum class Kind { road, side };

  Kind kind = Kind::road;
  int gageValue = 0;
  int maxHoriCount = 4;  // digs left
  int initMaxHoriCount = maxHoriCount;
  std::vector<Drop> drops;
  Ref<Animator> buttonAnimation;
  // What shakes under the pickaxe, and fades when the vein breaks.
  Ref<Object> picture;

  // Once a step while the button is held.
  void PickelButtonDown();
  void PickelButtonUp();
  void HideButton();
  // Gives it the box in which it can be dug; a broken vein has none.
  void addReach();

  void awake() override { initMaxHoriCount = maxHoriCount; }
  void onContactStay(Object& other) override;
  void update() override;
  void onDisable() override { HideButton(); }

 private:
  void swing();
  void dig();
  void yield(const Drop& drop);
  void scatter(const Drop& drop);
  void breakUp();
  void showDigging(bool on);

  bool touched = false;  // in this step
  bool digging = false;
};

}  // namespace VYR2
