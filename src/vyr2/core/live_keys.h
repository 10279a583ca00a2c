#pragma once

namespace VYR2 {

// Rebuilds `GameManager`'s statics from the store. A missing key gives the value of a new game; a value
// that cannot be is clamped, skipped or replaced by that too.
void readLiveKeys();

}  // namespace VYR2
