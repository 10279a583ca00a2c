/*
 * Binds four names that the clips call to the player's methods; player is read only when a call
 * comes, so it may be set after construction.
 */
#include "vyr2/actors/player_attack_controller.h"

#include "vyr2/actors/player_controller.h"

namespace VYR2 {

PlayerAttackController::PlayerAttackController() {
  expose("Attack_Gun", [this] { player->Attack_Gun(); });
  expose("Attack_Knife", [this] { player->Attack_Knife(); });
  expose("Attack_Stone", [this] { player->Attack_Stone(); });
  expose("PickelDown", [this] { player->PickelDown(); });
}

}  // namespace VYR2
