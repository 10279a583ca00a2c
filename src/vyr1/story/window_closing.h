#pragma once

// Makes way for a window that takes over. Each closes only what is open, and leaves the player locked.
namespace VYR1 {

void dismissMenu();
void dismissBigMap();
void dismissOwnTerminal();
// The tutorial page, the crew record, the reward window, the warp dialog, the buggy's alert, the drone
// window and the weapon tab.
void dismissDialogs();

// Any of the windows above, the menu, the big map or the own terminal is open, or the game-over screen is up.
bool windowCovers();

}  // namespace VYR1
