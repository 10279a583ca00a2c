#pragma once

void defineShellScenes();
// The sound players of the shell and episode 1, which are kept across loads.
void buildShellServices();

void buildBootScene();
void buildTitleScene();
