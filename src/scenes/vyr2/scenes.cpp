/*
 * Registers the builder of each scene under the name that it is loaded by, and builds the sound
 * players and the autosave; a scene's builder is only handed over here, not run.
 */
#include "scenes/vyr2/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/vyr2/core/main_scene.h"
#include "scenes/vyr2/core/services.h"
#include "scenes/vyr2/core/ship_scene.h"
#include "scenes/vyr2/story/story_scenes.h"

namespace VYR2 {

void defineScenes() {
  Scene::define("Main_VYR2", buildMainScene);
  Scene::define("SpaceShipScene", buildShipScene);
  Scene::define("OpeningScene_VYR2", buildOpeningScene);
  Scene::define("PrologueScene_VYR2", buildPrologueScene);
  Scene::define("EndingScene_VYR2", buildEndingScene);
}

void buildServices() {
  buildSoundPlayers();
  buildAutosave();
}

}  // namespace VYR2
