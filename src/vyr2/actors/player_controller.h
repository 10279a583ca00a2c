#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/finger_aim.h"
#include "vyr2/core/save_status.h"

class Animator;
class Slider;

namespace VYR2 {

class EventPoint;
class GameOverManager;
class Item;
class PlayerAttackRange;
class StopPoint;
class WeaponManager;
class YelenaController;

// The player walks toward the pointer, attacks by himself, and dies. While he rides, his object is off.
class PlayerController : public Component {
 public:
  using PlayerState = VYR2::PlayerState;
  using PlayerDirection = VYR2::PlayerDirection;
  enum class AnimationState { Stay, Move, Attack_Gun, Attack_Knife, Attack_Stone, Death };
  // How far from someone he stands to talk, as the talks place him.
  static constexpr float meetingDistance = 1.4f;

  Vec2 playerPosition;
  Vec2 tapPosition;  // the target of the walk
  Ref<Animator> animator;
  PlayerState playerState = PlayerState::stay;
  PlayerDirection playerDirection = PlayerDirection::right;
  // The body, his second child; it is turned while he faces left.
  Ref<Object> character;
  Ref<Object> characterShadow;
  float moveSpeed = 0.1f;  // a step
  AnimationState animationState = AnimationState::Stay;
  Ref<Object> emptyObject;
  std::vector<Ref<PlayerAttackRange>> playerAttackRanges;
  Ref<Slider> gage;  // of picking up and digging
  Ref<GameOverManager> gameOverManager;
  Ref<WeaponManager> weaponManager;
  Ref<Object> eyeEffect;
  Ref<YelenaController> yelenaController;
  Ref<Object> sprayEffect;
  Ref<EventPoint> octopusBigEvent, octopusBigEvent_left;
  Ref<EventPoint> end6Event;
  Template hitEffect_energyBullet;
  Ref<Object> slopeUp, slopeDown;
  float initPositionY = 0;  // his ground line

  PlayerController();

  // Places him from `GameManager::savePlayerStatus`.
  void Init();
  void SetAnimation(std::string_view anim, bool flag);
  void SetRightDirection() { face(PlayerDirection::right); }
  void SetLeftDirection() { face(PlayerDirection::left); }
  void SetDamageAnimation();
  // A sea anemone or a snail clings to him.
  bool slowed() const;
  float MoveSpeed() const { return moveSpeed; }

  void OnSubTriggerStay2D(Object& collision);
  void OnSubTriggerExit2D(Object& collision);

  // player_attack.cpp
  void Attack_Gun();
  void Attack_Knife();
  void Attack_Stone();
  void swingPickaxeAt(const Object& rock);
  // On foot or in the buggy. It ends no hold but the pickaxe's own.
  void lowerPickaxe();
  void PickelDown();
  void HideEmpty();

  void start() override { Init(); }
  void update() override;

 private:
  // player_attack.cpp
  void Attack();
  void turnToward(const Object& thing);

  static bool isHeld(PlayerState state);
  void face(PlayerDirection direction);
  void walk();
  Vec2 besidePressedPoint(Vec2 aim) const;
  void followSlope();
  void halt();
  void hold();
  void checkDeath();
  void stopAt(const StopPoint& barrier);
  void EndDamageAnimation() { SetAnimation("damage", false); }

  FingerAim<Item> finger_;
};

// On a child of the player: hands him the contacts of its shape.
class PlayerSubCollider : public Component {
 public:
  void awake() override { player_ = object().getInParents<PlayerController>(); }
  void onContactStay(Object& other) override { player_->OnSubTriggerStay2D(other); }
  void onContactExit(Object& other) override {
    if (player_) player_->OnSubTriggerExit2D(other);
  }

 private:
  Ref<PlayerController> player_;
};

}  // namespace VYR2
