/*
 * Registers under each scene's name the function that builds it, so that loading by name finds it;
 * all of the areas share one builder.
 */
#include "scenes/vyr1/scenes.h"

#include "platform/scene/scene.h"
#include "scenes/vyr1/items/facility_scene.h"
#include "scenes/vyr1/story/story_scenes.h"
#include "scenes/vyr1/world/field_scene.h"
#include "vyr1/items/facility.h"
#include "vyr1/story/ending.h"
#include "vyr1/story/opening_scene.h"

namespace VYR1 {

void defineScenes() {
  Scene::define(OpeningScene::sceneName, buildOpeningScene);
  Scene::define(endingScene, buildEndingScene);
  // The lambda keeps a reference to its area, so the areas must outlive these definitions.
  for (const Area& area : allAreas()) Scene::define(area.name, [&area] { buildFieldScene(area); });
  Scene::define(characterset::sceneName, buildFacilityScene);
}

void buildServices() {}

}  // namespace VYR1
