/*
 * Puts the main scene together by passing one MainScene through a chain of builders, each of which
 * may use what those before it filled in. buildMap writes to scene.areaController, and buildPlayer
 * reads scene.camera and an area, so buildView and buildAreas come ahead of them.
 */
#include "scenes/vyr2/core/main_scene.h"

#include "scenes/kit/stagecraft.h"
#include "scenes/vyr2/actors/buggy.h"
#include "scenes/vyr2/actors/creatures.h"
#include "scenes/vyr2/actors/player_combat.h"
#include "scenes/vyr2/core/hud.h"
#include "scenes/vyr2/core/world.h"
#include "scenes/vyr2/debug_panel.h"
#include "scenes/vyr2/items/base_camp.h"
#include "scenes/vyr2/items/pick_up_log.h"
#include "scenes/vyr2/story/main_story.h"
#include "vyr2/core/area_controller.h"

namespace VYR2 {

void buildMainScene() {
  Hud hud = buildHud();
  MainScene scene;
  // Both are locals here, so the pointer holds only until this function returns.
  scene.hud = &hud;
  buildView(scene);
  buildMap(scene);
  buildAreas(scene);
  buildExits(scene);
  buildAreaContents(scene);
  buildPlayer(scene);
  buildPlayerCombat(scene);
  buildBuggy(scene);
  buildBigOctopus(scene);
  scene.areaController->simpleBaseCampObject = campTemplate();
  buildCampWindows();
  buildPickUpLog();
  buildTouchEffect();
  wireHud(scene);
  buildDebugPanel(scene);
  buildStory(scene);
}

}  // namespace VYR2
