#include "scenes/vyr1/scenes.h"

#include "platform/scene/scene.h"

namespace VYR1 {

void defineScenes() {}

void buildServices() {}

}  // namespace VYR1
