#pragma once

#include "platform/core/clock.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/life_manager.h"

// What creatures, hazards, veins, camps and the buggy keep asking about the player.
namespace VYR2 {

inline PlayerController& thePlayer() { return *GameManager::targetPlayer; }
inline bool inMain() { return GameManager::gameState == GameState::Main; }
inline bool playerIs(PlayerState state) { return thePlayer().playerState == state; }
// Carried off or stunned.
inline bool playerIsHeld() {
  return playerIs(PlayerState::canNotMove) || playerIs(PlayerState::canNotMove_damaged);
}
// The player on foot, or the buggy while he rides it.
inline bool isTraveller(const Object& body) {
  return body.tag == (GameManager::playerIsRiding() ? "Buggy" : "Player");
}
// The player's y when standing, even while something carries him.
inline float groundLine() { return thePlayer().initPositionY; }

inline void hurtPlayer(int damage, DamageType type = DamageType::Other) {
  thePlayer().SetDamageAnimation();
  LifeManager::DamageLife(damage, type);
}

// One step from `from` toward `to` that never passes it.
inline float stepToward(float from, float to, float step) {
  return to < from ? std::max(from - step, to) : std::min(from + step, to);
}

}  // namespace VYR2
