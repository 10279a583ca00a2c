/*
 * Makes the saved player's state and x, and the buggy's area, agree with whether he rides.
 */
#include "vyr2/core/settled_player.h"

namespace VYR2 {

void settleThePlayer(SavePlayerStatus& player, SaveBuggyStatus& buggy, AreaList here, bool rides) {
  if (!rides) {
    if (player.playerState != PlayerState::move) player.playerState = PlayerState::stay;
    return;
  }
  player.playerState = PlayerState::buggyRide;
  // Only x follows the buggy.
  player.playerPosition.x = buggy.buggyPosition.x;
  buggy.area = here;
}

}  // namespace VYR2
