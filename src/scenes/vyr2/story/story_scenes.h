#pragma once

// The three scenes that a script tells from their start.
namespace VYR2 {

void buildOpeningScene();
void buildPrologueScene();
void buildEndingScene();

}  // namespace VYR2
