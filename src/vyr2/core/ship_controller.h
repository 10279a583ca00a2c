#pragma once

#include "platform/render/picture.h"
#include "platform/scene/object.h"

class Animator;
class Sprite;

namespace VYR2 {

// The ship in the field. Touching it heals, and slides in the panel that leads to its facilities.
class ShipController : public Component {
 public:
  // What the warp button passes in place of a `SpaceShipMode`.
  static constexpr int warpMode = 5;

  // The back and the front drawing, and what each becomes once the ship is repaired.
  Ref<Sprite> shipObject, shipObject_front;
  Picture shipImage, shipImage_front;
  Ref<Object> repairButton, buddyButton;
  Ref<Animator> shipButtonAnimator;
  // Offer a rider to load a camp, or to put it back.
  Ref<Object> sbcPop_left, sbcPop_right;

  void ShipButtonShipPush(int mode);
  void SimpleBaseCampButtonPush();

  void start() override;
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
  void onDisable() override { seeOff(); }

 private:
  bool panelIsIn() const;
  void serveWalker();
  void serveRider();
  void welcome(bool facingRight);
  void seeOff();
  void hideCampPopups();
};

}  // namespace VYR2
