#include "scenes/vyr2/scenes.h"

#include "platform/scene/scene.h"

namespace VYR2 {

void defineScenes() {}

void buildServices() {}

}  // namespace VYR2
