#include "vyr1/world/movement_lock.h"

#include "platform/ui/pointer.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

Pointer::Moment lockedAt = 0;  // when a window or a story last took the player

void setLock(MoveMode onFoot, BuggyMode riding) {
  if (playerRides() && buggy::instance) {
    buggy::instance->mode = riding;
  } else if (move::movemode != MoveMode::Dying) {
    move::movemode = onFoot;
  }
}

}  // namespace

// A walk or a drive ends where a window or a story stops it: the player, who has turned to it, would not
// expect it to carry on after, as if the last tap on it had sent him.
void lockPlayer() {
  if (playerRides() && buggy::instance) {
    buggy::instance->halt();
  } else if (move::instance) {
    move::instance->halt();
  }
  setLock(MoveMode::Locked, BuggyMode::Locked);
  lockedAt = Pointer::now();
}

// A second tap on the button that closed the window is no tap on what lay under the button, such as the
// minimap under the menu's close.
void releasePlayer() {
  setLock(MoveMode::Free, BuggyMode::Driven);
  Pointer::windowClosed(lockedAt);
}

bool playerRides() { return move::movemode == MoveMode::Riding; }

bool playerDead() { return HP::hp == 0; }

BuggyMode buggyMode() { return buggy::instance ? buggy::instance->mode : BuggyMode::Parked; }

bool buggyHeld() { return buggyMode() == BuggyMode::ToNoppo || buggyMode() == BuggyMode::Locked; }

bool playerHeld() { return move::movemode == MoveMode::Locked || buggyHeld(); }

bool playerInControl() { return (move::movemode == MoveMode::Free || playerRides()) && !buggyHeld(); }

}  // namespace VYR1
