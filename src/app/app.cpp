/*
 * Hands over the host, seeds randomness, defines the scenes and loads the first one, then queues
 * up the services; a second function turns a thrown exception into an exit status.
 */
#include "app/app.h"

#include "platform/core/random.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"
#include "scenes/shell/scenes.h"
#include "scenes/vyr1/scenes.h"
#include "scenes/vyr2/scenes.h"

void bootApp(HostSetup host, uint64_t seed) {
  Host::setup() = std::move(host);
  Files::removeAbandonedWrites(Host::dataFolder());
  Random::seed(seed);
  defineShellScenes();
  VYR1::defineScenes();
  VYR2::defineScenes();
  Scene::load("AttentionScene");
  Scene::changeIfAsked();
  // After the boot screen, whose start must prepare the stores before anything reads them.
  Scene::build([] {
    buildShellServices();
    VYR1::buildServices();
    VYR2::buildServices();
  });
}

int reportingFaults(const std::function<int()>& body) {
  try {
    return body();
  } catch (const std::exception& fault) {
    // Exceptions that don't derive from `std::exception` pass through uncaught.
    Host::warn(fault.what());
    return 1;
  }
}
