#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class PlayerController;

// On the player's body: hands the hit frames of its clips to the player.
class PlayerAttackController : public Component {
 public:
  PlayerAttackController();

  Ref<PlayerController> player;
};

}  // namespace VYR2
