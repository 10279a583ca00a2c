#pragma once

#include "vyr1/world/movement_lock.h"
#include "vyr1/world/mover.h"

class Sprite;

namespace VYR1 {

class buggy;
class itemRadar;

// The player of a field scene, on the object "character".
class move : public Mover {
 public:
  static constexpr float shadow_alpha = 0.291f;
  static inline MoveMode movemode = MoveMode::Locked;
  // The player of the current scene, if it has one.
  static inline Ref<move> instance;

  // The nearest living creature.
  Ref<Object> nearObj;
  Ref<Sprite> figure, shadow;
  Ref<Object> noppoEf, wooEf;
  Ref<buggy> buggyObj;
  Ref<itemRadar> radar;

  // The nearest object with that tag; of the creatures only the living count.
  static Ref<Object> serchTag(const Object& nowObj, std::string_view tagName);

  bool attacking() const;
  // Of the figure and its shadow.
  void setVisible(bool visible);
  void Continue();
  void setDamageAnimation();
  void takeWooBlood();
  void washOffWooBlood();
  // Stores where the player and the buggy are, for the next launch.
  void EndAppilication();

  move() { order = -5; }
  void awake() override { instance = this; }
  void start() override;
  void update() override;
  void onContactStay(Object& other) override;
  void onQuit() override { EndAppilication(); }

 private:
  Vec2 resumePlace() const;
  void uncovered();
  void maprug();
  void ondorug();
  void damagerug();
  bool playFreely();
  void walk();
  void pickTarget();
  void attackTarget();
  void stopAttacking();
  void loseTarget();
  void meetCliff();
  void die();
  void finishGettingOff();
  void fly();
  void land();
  void walkToNoppo();
  void drainBattery();
  void dryWooBlood();

  MoveMode premode = MoveMode::Locked;
  // The game was left on the game-over screen, whose death has been counted.
  bool countedDeath = false;
  float X = 0;  // from the player to the target
};

}  // namespace VYR1
