/*
 * Holds the fixed data of one kind of creature, read once and shared by the creatures of that
 * kind.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "vyr2/actors/enemy_kind.h"
#include "vyr2/items/drop.h"

namespace VYR2 {

// A row of content/vyr2/creatures.yaml, which explains the fields.
struct CreaturePlan {
  EnemyKind kind{};
  std::string figure;
  Vec2 body;
  float scale = 1;
  float flies = 0;
  std::string attackSound, deathSound;
  float life = 0, speed = 0;
  int hit = 0;
  float discoverRange = 0, loseRange = 0, attackRange = 0;
  std::vector<Drop> drops;
  int dropPoints = 0;
};

// The reference stays valid until the program ends, so callbacks may keep it.
const CreaturePlan& creaturePlan(EnemyKind kind);

}  // namespace VYR2
