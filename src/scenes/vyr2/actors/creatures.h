#pragma once

#include "platform/scene/scene.h"
#include "vyr2/actors/enemy_controller.h"

// A creature's object stands on the ground line, like the player's, or flies above it.
namespace VYR2 {

struct MainScene;

Template creatureTemplate(EnemyKind kind);
// How far above the soil its object belongs.
float flightHeight(EnemyKind kind);
// One that needs no respawn point, named after its kind; `soil` is a world position.
Ref<EnemyController> placeCreature(Object& parent, EnemyKind kind, AreaList area, Vec2 soil);

void buildBigOctopus(MainScene& scene);

}  // namespace VYR2
