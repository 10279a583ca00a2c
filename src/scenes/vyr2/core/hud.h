#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class BatteryManager;
class GameManager;
class GameOverManager;
class LifeManager;
class MenuManager;
class Survival;
class TemperatureManager;
class TutorialManager;
struct MainScene;

// The main scene's game manager, with its gauges and windows.
struct Hud {
  Ref<Object> canvas;
  Ref<GameManager> game;
  Ref<Survival> survival;
  Ref<LifeManager> life;
  Ref<BatteryManager> battery;
  Ref<TemperatureManager> temperature;
  Ref<MenuManager> menu;
  Ref<TutorialManager> tutorials;
  Ref<GameOverManager> gameOver;
};

// Fades the group out while a scripted scene plays, and in again after it.
void hideWhileAScenePlays(Object& group);
// Needs nothing of the field, so it comes first.
Hud buildHud();
// Ties it to the field, once the areas, the player, the buggy and the octopus stand.
void wireHud(MainScene& scene);

}  // namespace VYR2
