#pragma once

namespace VYR1 {

// The builder of the scene "characterset".
void buildFacilityScene();

}  // namespace VYR1
