#include "scenes/vyr2/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/vyr2/core/main_scene.h"
#include "scenes/vyr2/core/services.h"
#include "scenes/vyr2/core/ship_scene.h"

namespace VYR2 {

void defineScenes() {
  Scene::define("Main_VYR2", buildMainScene);
  Scene::define("SpaceShipScene", buildShipScene);
}

void buildServices() {
  buildSoundPlayers();
  buildAutosave();
}

}  // namespace VYR2
