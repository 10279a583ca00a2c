#pragma once

namespace VYR2 {

void defineScenes();
// The objects that exist from boot and are kept across loads.
void buildServices();

}  // namespace VYR2
