#pragma once

namespace VYR1 {

void defineScenes();
// The objects that exist from boot and are kept across loads.
void buildServices();

}  // namespace VYR1
