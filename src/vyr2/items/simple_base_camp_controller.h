#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/area_list.h"

class Animator;
class Label;
class Slider;

namespace VYR2 {

// A camp standing in the field. While it has battery it heals, transfers items and warps.
class SimpleBaseCampController : public Component {
 public:
  // How far its object lies above that of a player who stands in it.
  static constexpr float height = 0.96374f;

  Ref<Slider> gage;
  Ref<Animator> menuButtonAnimation, chargeButtonAnimation;
  Ref<Label> sendAcceptTimeText;
  Ref<Object> lights;  // lit while it has battery
  float battery = 0;
  float sendAcceptTime = 0;  // seconds until it accepts another transfer
  int controllIndex = 0;
  AreaTemperature areaTemperature = AreaTemperature::Normal;

  // One step of the wait between two transfers, which also runs while the camp is on the buggy.
  static void countDown(float& wait, Label& label);

  void RecoverBattery(int recovery);
  // False, and nothing is spent, if it has too little.
  bool UseBattery(int use);

  void ChargeButtonPush();
  void OpenWarpMap();
  void OpenItemSendWindow();
  void RemoveSimpleBaseCamp();
  void HideButton();

  void update() override;
  void onContactStay(Object& other) override;
  void onContactExit(Object& other) override;
  void onDisable() override { HideButton(); }

 private:
  void drain();
  void welcome();
  void HideChargeButton();
  void HideMenuButton();

  float useBatteryTime = 0;
};

}  // namespace VYR2
