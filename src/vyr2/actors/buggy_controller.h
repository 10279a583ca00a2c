#pragma once

#include "platform/scene/object.h"
#include "platform/ui/finger_aim.h"
#include "vyr2/core/save_status.h"

class Animator;
class AudioSource;
class Label;
class Slider;

namespace VYR2 {

class Item;
class StopPoint;

struct BuggyAndMaguma {
  AreaList area{};
  Ref<Object> maguma;
  Vec2 mapPos;  // the map cell of the pin after a push-out
};

// The vehicle: boarding, driving, its battery, and its pin on the map while it is parked.
class BuggyController : public Component {
 public:
  enum class BuggyState { stay, move, canNotMove, canNotMove_damaged, vein };
  using BuggyDirection = VYR2::BuggyDirection;
  // Where the ride button appears: near an exit, on the side away from it.
  enum class ButtonState { Normal, Left, Right };
  // How far its origin stands above the ground line.
  static constexpr float aboveGround = 0.64374f;

  Ref<Object> buggyObj;          // the body, turned with the facing
  Ref<Object> playerDrivingObj;  // stands in for the player, who is inactive while riding
  float moveSpeed = 0.2f;
  Ref<Animator> buttonAnimation, getOffButtonAnimation;
  Ref<Slider> gauge, batteryGuage;
  Ref<Object> driveParticle;
  Ref<Object> simpleBaseCamp;
  Ref<Slider> simpleBaseCampGuage;
  Ref<Label> sendAcceptTimeText;
  Ref<Object> eyeEffect, sprayEffect;
  BuggyState buggyState = BuggyState::stay;
  BuggyDirection buggyDirection = BuggyDirection::right;
  Vec2 buggyPosition, tapPosition;
  Ref<Animator> animator;
  float getOffTime = 0;  // steps that it has stood still with its rider
  float batteryDecreaseTime = 0;
  ButtonState buttonState = ButtonState::Normal;
  std::vector<BuggyAndMaguma> buggyAndMagumaList;
  Ref<AudioSource> audioSource;
  bool isDriving = false;
  bool isDamage = false;  // the rider was hit while it stood
  // From its middle to where a rider set down for a scene stands, at its nose.
  float noseReach = 0;

  // Where it stands: written wherever it moves, by a drive across an exit, a reset, a push out of magma or
  // its rider getting off.
  static AreaList area();

  void RideButton();
  // Seats the player at the wheel, his walking body hidden and the driver shown: on boarding, on loading a
  // rider, and as a script hands him back, who drives on where he was going.
  void seatRider();
  void GetOffButton();
  // The button's: not while a scene or a conversation has him, which sets him down itself if it must.
  void GetOffTapped();
  // Gets off for a scene: he stands at the nose, which is what met the scene's trigger, so that a save made
  // now still finds him inside it.
  void SetDownForScene();
  void BatteryChargeButton();
  // Places it from `GameManager::saveBuggyStatus`.
  void Init();
  // After a game over: brings a buggy that is stranded behind magma back to the home bank.
  void CheckPosition();
  void CreateMapPin();
  void SetAnimation(std::string_view anim, bool flag);
  void HideButton();
  // Its row of buttons, to ride or to get off, is on the screen, though it may be sinking away.
  bool buttonsShow() const;
  static void RecoverBattery(int recovery);
  static void DamageBattery(int damage);

  void start() override;
  void update() override;
  void onDisable() override { HideButton(); }
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;

 private:
  void face(BuggyDirection direction);
  // Boards: seated, it stands, with its pin taken up.
  void seatPlayer();
  void getOff(float ahead);
  void releasePlayer(float ahead);
  void offerRide();
  void stopAt(const StopPoint& stop);
  void holdWhileClungTo();
  void idle();
  void ride();
  void drive();
  void countStandingTime();
  void drainBattery();
  void showGauges();
  void soundEngine();
  // Whether it had to move.
  bool pushOutOf(const BuggyAndMaguma& field);

  FingerAim<Item> finger_;
};

}  // namespace VYR2
