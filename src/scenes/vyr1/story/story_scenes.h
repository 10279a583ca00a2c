#pragma once

namespace VYR1 {

void buildOpeningScene();
void buildEndingScene();

}  // namespace VYR1
