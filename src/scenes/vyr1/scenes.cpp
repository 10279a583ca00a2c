#include "scenes/vyr1/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/vyr1/items/facility_scene.h"
#include "vyr1/items/facility.h"

namespace VYR1 {

void defineScenes() { Scene::define(characterset::sceneName, buildFacilityScene); }

void buildServices() {}

}  // namespace VYR1
