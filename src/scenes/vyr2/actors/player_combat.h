#pragma once

namespace VYR2 {

struct MainScene;

// Arms the built player: his reaches, his marks and Yelena's radar, and the weapon tab on the HUD.
void buildPlayerCombat(MainScene& scene);

}  // namespace VYR2
