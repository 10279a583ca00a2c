#pragma once

#include "platform/render/picture.h"
#include "platform/scene/scene.h"
#include "scenes/vyr1/world/field_scene.h"

class Slider;

// The builders of the world's own share of a field scene.
namespace VYR1 {

class gameoverbtn;
class Mover;
class enemyAI;

// Sorting orders of the actors.
namespace Order {
constexpr int shadow = -44, creature = 0, buggy = 5, player = 10, water = 12, effect = 15, sign = 41;
}

// scenery.cpp
Ref<cameramove> buildView(const Area& area);
void buildTerrain(const FieldContext& field);
// exits.cpp
void buildExits(const FieldContext& field);
// player.cpp, buggy.cpp
Ref<move> buildPlayer(const Area& area);
void buildBuggy(const FieldContext& field);
// creatures.cpp
void buildCreatures(const FieldContext& field);
// One of that kind, on the soil at x, that no point made.
Ref<enemyAI> addCreature(const FieldContext& field, const std::string& kind, float x);
// base.cpp
void buildShip(const FieldContext& field);
void buildPad(const FieldContext& field);
// hud.cpp, map_window.cpp, game_over.cpp, status_page.cpp
void buildVitals(const FieldContext& field, Ref<gameoverbtn> gameOver);
void buildMap();
Ref<gameoverbtn> buildGameOver();
void buildStatusPage(Object& page);

}  // namespace VYR1
