#pragma once

namespace VYR2 {

struct SaveGameData;

// Turns a cleared game's belongings into those of a stronger new one: materials and camps go to the
// chest, weapons stay, story items go, and the starting supplies come on top.
void carryOverItems(SaveGameData& cleared);

}  // namespace VYR2
