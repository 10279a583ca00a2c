/*
 * Builds the main scene's game manager, gauges and windows, then ties them to the field. This
 * takes two steps because the field comes between them: buildHud needs nothing of it, while
 * wireHud reads the areas, exits, player, buggy and octopus. The result of buildHud must be stored
 * in scene.hud before wireHud is called.
 */
#include "scenes/vyr2/core/hud.h"

#include "platform/core/clock.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/core/confirm_dialog.h"
#include "scenes/vyr2/core/game_over_panel.h"
#include "scenes/vyr2/core/hud_gauges.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "scenes/vyr2/core/main_scene.h"
#include "scenes/vyr2/core/menu_window.h"
#include "scenes/vyr2/core/ship_dock.h"
#include "scenes/vyr2/story/device.h"
#include "scenes/vyr2/story/goal_banner.h"
#include "scenes/vyr2/story/objective_strip.h"
#include "scenes/vyr2/story/tutorials.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/game_over_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/core/survival.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

namespace {

void wireGameManager(const MainScene& scene) {
  GameManager& game = *scene.hud->game;
  game.player = scene.player;
  game.buggyObj = scene.buggy;
  game.mainCamera = scene.camera->object();
  game.octpusBig = scene.octopus;
  game.areaController = scene.areaController;
}

// Lists the areas marked for a buggy reset, each with the neighbour's exit that leads into it and
// the map cell of its own first exit. The exits must have been built, or entryOf has nothing to
// look up.
void wireBuggyReset(const MainScene& scene) {
  for (const AreaPlan& plan : areaPlans()) {
    if (!plan.buggyReset) continue;
    scene.hud->menu->moveAreaDatas.push_back(
        {plan.area, scene.entryOf(plan.area), scene.entryCellOf(plan.area)});
  }
}

// The player on foot and the driving figure in the buggy are separate objects, so each gets its
// own bubbles and tutorial button.
void markActors(const MainScene& scene) {
  const Hud& hud = *scene.hud;
  Object& player = scene.player->object();
  Object& driver = *scene.buggy->playerDrivingObj;
  hud.survival->poisonEffects = {addPoisonBubbles(player), addPoisonBubbles(driver)};
  hud.tutorials->tutorialButton = addTutorialBubble(player, *scene.player->character, 1.3f, hud.tutorials);
  hud.tutorials->tutorialButton_buggy =
      addTutorialBubble(driver, *scene.buggy->buggyObj, 2.6f, hud.tutorials);
}

}  // namespace

// A scene is told with the band of its lines over the top of the screen; between two lines the gauges and
// buttons would come back for a moment.
void hideWhileAScenePlays(Object& group) {
  class Hider : public Component {
    void update() override {
      constexpr float fadeSeconds = 0.2f;
      const bool scenePlays =
          GameManager::gameState == GameState::Event || GameManager::gameState == GameState::Ending;
      // A full fade takes 0.2 seconds: a frame of 0.02 seconds moves the alpha by 0.1. The clamps
      // below keep it between 0 and 1.
      const float step = Time::delta / fadeSeconds;
      // Written to the group's tint on each update, so an alpha set elsewhere on the same object
      // does not last.
      float& alpha = object().tint.a;
      alpha = scenePlays ? std::max(alpha - step, 0.f) : std::min(alpha + step, 1.f);
    }
  };
  group.add<Hider>();
}

Hud buildHud() {
  Hud hud;
  hud.canvas = ui::canvas("Hud", ui::depth::hud);
  hideWhileAScenePlays(*hud.canvas);
  Object& manager = Scene::create("GameManager");
  hud.game = manager.add<GameManager>();
  hud.survival = manager.add<Survival>();
  hud.game->fadeCanvas = buildFade(true);
  hud.game->dialogWindow = buildConfirmDialog();
  // Needs hud.canvas and hud.survival, and fills in life, battery and temperature.
  buildGauges(hud);
  buildObjectiveStrip(*hud.canvas);
  // The menu is kept twice, in the hud for wiring and in the game manager for play.
  hud.game->menuManager = hud.menu = buildMenu(hud);
  hud.game->deviceController = buildDevice();
  hud.game->tutorialManager = hud.tutorials = buildTutorials();
  // Has to follow buildTutorials, whose manager it is given.
  addTutorialAlert(*hud.canvas, hud.tutorials);
  buildGoalBanner();
  hud.gameOver = buildGameOverPanel();
  return hud;
}

void wireHud(MainScene& scene) {
  const Hud& hud = *scene.hud;
  wireGameManager(scene);
  wireBuggyReset(scene);
  markActors(scene);
  scene.areaController->temperature = hud.temperature;
  scene.player->gameOverManager = hud.gameOver;
  // exitTo finds the exit by its place in the plan's list, so buildExits must have run. It gives
  // null if the two areas are not neighbours.
  hud.gameOver->nextArea = scene.area(AreaList::UnderGroundArea1).exitTo(AreaList::RuinArea1);
  buildShipDock(scene.area(AreaList::BaseCamp), *hud.canvas);
}

}  // namespace VYR2
