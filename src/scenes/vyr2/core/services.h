#pragma once

namespace VYR2 {

// What exists from boot and is kept across loads.
void buildSoundPlayers();
void buildAutosave();

}  // namespace VYR2
