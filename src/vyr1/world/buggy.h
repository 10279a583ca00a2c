#pragma once

#include "vyr1/world/movement_lock.h"
#include "vyr1/world/mover.h"

class AudioSource;
class Label;

namespace VYR1 {

class move;

// Every field scene holds the buggy, on the object "buggy"; it stays active only where it is parked.
class buggy : public Mover {
 public:
  enum class ButtonSide { Middle = 0, Left = 1, Right = 2 };

  // Its height above a standing player.
  static constexpr float lift = 0.7f;
  // Where it is put when it may not stay in a lake.
  static constexpr float shoreX = 34;

  // The buggy of the current scene, active or not.
  static inline Ref<buggy> instance;
  static inline float buggybattery = 0;  // 0 to 1
  // The player stands at the buggy, so battery packs can charge it.
  static inline bool batteryuseflag = false;
  static inline bool getoffflag = true;

  BuggyMode mode = BuggyMode::Parked;
  Ref<move> chara;
  Ref<Object> chara2;  // the driver
  Ref<Animator> btnAnim, downbtnAnim;
  Ref<Slider> batterySlider;
  Ref<Object> driveParticle;
  Ref<AudioSource> _audioSource;
  Ref<Object> alertWindow;
  Ref<Label> rideText, chargeText, getOffText, alertText, alertButtonText;
  // Beyond these x the buttons move to the inner side.
  float mapPoint_Left = 0, mapPoint_Right = 0;
  // The x near which it is parked on a cliff top.
  std::optional<float> buggyPosCheckPoint;

  static void BatteryRC(float d);
  static void saveBattery();

  void ride();
  void getoffbtn();
  void ridebtn();
  void chargebtn();
  void alertClose();
  // Writes its place and facing to the store; the caller saves.
  void storePlace() const;

  buggy() { order = -4; }
  void awake() override { instance = this; }
  void start() override;
  void update() override;
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
  void onSceneChange() override { saveBattery(); }
  void onQuit() override { saveBattery(); }

 private:
  void parkOnCliff();
  void showDriver(bool aboard);
  void writeLabels();
  bool drive();
  void roll();
  void standStill();
  void forgetStandstill();
  void stopAtCliff();
  void driveToNoppo();
  void setMotion(bool run, bool idling);
  void drainBattery();
  void stopEngine();
  void fadeEngine();
  void chooseButtonSide();
  void showButtons();
  void hideButtons();
  void showGetOff(bool shown);
  void alert(std::string text);
  void meetPlayer();
  void meetWall(const Object& wall);

  int p = 0;  // frames stood still where getting off is allowed
  ButtonSide btnState = ButtonSide::Middle;
  bool messageflag = false;
  bool _audioEndFlag = false;
  float engineLevel = 0;
};

}  // namespace VYR1
