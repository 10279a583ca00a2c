#pragma once

#include "common/save_keys.h"
#include "platform/scene/object.h"

class Particles;
class Slider;

namespace VYR1 {

class gameoverbtn;

// A bar of the HUD whose length grows with its upgrade level.
class Meter : public Component {
 public:
  static constexpr int pointsPerLevel = 30;
  // The value of a vital that no meter has filled yet, as after a reset.
  static constexpr int unset = -1;

  Ref<Slider> slider;
  Ref<Object> waku;  // the frame
  Ref<Particles> effect;

  Meter() { order = -7; }

 protected:
  // Reads and mends the stored level, and sizes the bar to it. Gives the maximum.
  int loadLevel(KEY key, int& level);
  void recover(int& value, int amount, int maximum);
  void setEffect();
};

// The life meter, on the object tagged "hp".
class HP : public Meter {
 public:
  static inline int hp = unset;
  static inline int maxHP = 0;
  static inline Ref<HP> instance;

  Ref<Object> D;  // the warning of an empty battery
  Ref<gameoverbtn> Gameover;

  static void DM(int d);
  void RC(int d) { recover(hp, d, maxHP); }
  static void save();

  void start() override;
  void update() override;
  void onSceneChange() override { save(); }
  void onQuit() override { save(); }

 private:
  void die();
  void sufferEmptyBattery();

  float timeleft = 0;
  bool gameoverflag = false;
};

// The suit battery's meter, on the object tagged "battery".
class battery : public Meter {
 public:
  static inline int Battery = unset;
  static inline int maxbattery = 0;
  static inline bool emptyFlag = false;
  static inline Ref<battery> instance;

  static void BatteryDM(int d);
  void BatteryRC(int d) { recover(Battery, d, maxbattery); }
  static void save();

  void start() override;
  void update() override;
  void onSceneChange() override { save(); }
  void onQuit() override { save(); }
};

}  // namespace VYR1
