#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/game_state.h"

class Fade;

namespace VYR2 {

class TutorialManager;

// Inside the ship: shows the one facility of `GameManager::spaceShipMode`, and leads back to the field.
class SpaceShipScene : public Component {
 public:
  // Whether the story has opened a facility, and it still has a use.
  static bool offers(SpaceShipMode mode);

  Ref<Fade> fade;
  Ref<Object> upgrade, processing, chest, repair, buddy;
  Ref<TutorialManager> tutorialManager;

  void SetSpaceShipMode(SpaceShipMode mode);
  void BackButtonPush();

  void start() override;

 private:
  void showFacility();

  bool buttonTouchFlag = true;
};

}  // namespace VYR2
