#pragma once

#include "vyr2/core/save_status.h"

namespace VYR2 {

// What a save holds of the player, whatever held him as it was made: a rider at the wheel of the buggy under
// him, which stands in his area; anyone else on his feet. A snapshot is settled so as it is taken, and a
// loaded one again, for files written before that.
void settleThePlayer(SavePlayerStatus& player, SaveBuggyStatus& buggy, AreaList here, bool rides);

}  // namespace VYR2
