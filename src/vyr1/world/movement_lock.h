#pragma once

namespace VYR1 {

// The values of `move::movemode`, the movement lock of the whole episode. The numbers are saved.
enum class MoveMode {
  Free = 0,
  Locked = 1,  // a window, a story or a fade
  Dying = 2,
  Riding = 3,
  GettingOff = 4,
  Jumping = 5,
  Warping = 6,
  ToNoppo = 7,
};

// The values of `buggy::mode`, the buggy's half of the lock.
enum class BuggyMode { Parked = 0, Driven = 2, ToNoppo = 3, Locked = 4 };

// The step of the fade that covers a change of scene.
constexpr float fadeStep = 0.1f;

// What every window does as it opens and closes: a rider's buggy takes the lock in the player's place.
// Neither disturbs a player who is dying. A second tap on the button that closed it taps nothing under it.
void lockPlayer();
void releasePlayer();

bool playerRides();
// From the blow that ends his life until the game-over screen is answered.
bool playerDead();
// Parked in a scene that has no buggy.
BuggyMode buggyMode();
// The buggy is locked, or drives up to a noppo.
bool buggyHeld();
// Locked on foot, or aboard a held buggy.
bool playerHeld();
// Free on foot, or driving.
bool playerInControl();

}  // namespace VYR1
