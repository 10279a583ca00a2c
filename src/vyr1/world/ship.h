#pragma once

#include <array>

#include "platform/scene/object.h"
#include "vyr1/items/facility.h"

class Animator;
class Label;

namespace VYR1 {

// The ship's area in the base: it recharges the player, opens its door and offers the facilities.
class ship : public Component {
 public:
  Ref<Animator> ani;
  std::array<Ref<Label>, 3> shipBtnsTitle;

  void onContactEnter(Object& other) override;
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;

 private:
  void writeLabels();
};

class ShipButtons : public Component {
 public:
  void Kyouka() { moveScene(characterset::Mode::Upgrade); }
  void Kakou() { moveScene(characterset::Mode::Processing); }
  void Souko() { moveScene(characterset::Mode::Warehouse); }

 private:
  void moveScene(characterset::Mode mode);
  void rug();

  bool btntouchflag = true;  // no facility has been chosen yet
};

}  // namespace VYR1
