#pragma once

namespace VYR2 {

// "SpaceShipScene".
void buildShipScene();

}  // namespace VYR2
