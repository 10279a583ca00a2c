#pragma once

#include "platform/scene/scene.h"

// Each fills one panel (880 x 480) of the ship scene.
namespace VYR2 {

void buildChest(Object& panel);
void buildProcessing(Object& panel);
void buildRepair(Object& panel);
void buildUpgrade(Object& panel);

}  // namespace VYR2
