#pragma once

#include "platform/render/picture.h"
#include "platform/scene/scene.h"
#include "vyr2/core/area_list.h"

class Animator;
class Image;
class Slider;
class Sprite;

namespace VYR2 {

struct AreaSetting {
  AreaList area = AreaList::BaseCamp;
  // The root of all its objects, active only while it is the current area.
  Ref<Object> visibleArea;
  AreaTemperature areaTemperature = AreaTemperature::Normal;
  Ref<Object> areaEffect;  // its weather, if any
  Ref<Object> front, back;
  Ref<Object> areaLeftPoint, areaRightPoint;
  int areaMusicNumber = 0;
};

struct AreaBackGround {
  AreaKind areaKind = AreaKind::Normal;
  Picture backGround, earth, planet;
};

// The exit by which an area was last left, since the scene started.
struct AreaData {
  AreaList area = AreaList::BaseCamp;
  Exit exit = Exit::None;
};

struct TemperatureState {
  AreaTemperature state = AreaTemperature::Normal;
  Color color;
};

// The temperature gauge. Its slider runs from 0 to 10.
class TemperatureManager : public Component {
 public:
  Ref<Animator> animator;  // has the bool "emergency"
  std::vector<TemperatureState> temperatureState;
  Ref<Slider> temperatureSlider;
  Ref<Image> temperatureColor;

  void awake() override;
};

// Makes an area current: its objects, background, climate, music and weather.
class AreaController : public Component {
 public:
  Ref<TemperatureManager> temperature;
  std::vector<AreaSetting> areaSettings;
  std::vector<AreaBackGround> areaBackGrounds;
  Ref<Sprite> backGroundSprite, earthSprite, planetSprite;
  std::vector<Ref<Object>> areaEffectList;
  Ref<Object> mapNoiseEffect;
  Template simpleBaseCampObject;

  std::vector<AreaData> areaDatas;
  Ref<Object> poisonAEffect, desertEffect;
  int setAreaMusic = 0;
  // Seconds of calm before the next sandstorm, and seconds that the present one lasts.
  float sandStormStartTime = 0, sandStormEndTime = 0;

  AreaController();

  // Shows `GameManager::area`.
  void SettingAreaObject();
  // Call it with the area being left, just before `GameManager::area` changes.
  void SetAreaData(AreaList area, Exit exit);
  void SettingAreaTemperature(AreaTemperature areaTemperature);
  void HideDesertEffect();

  // Null for a number that is no area.
  const AreaSetting* settingOf(AreaList area) const;

  void awake() override;
  void start() override;
  void update() override;

 private:
  void showBackground(AreaKind kind);
  void show(const AreaSetting& setting);
  void restoreCamps();
  void updatePoison();
  void updateSandstorm();
};

// On a sandstorm: hears the events of its clips.
class Sandstrom : public Component {
 public:
  Ref<AreaController> areaController;

  Sandstrom();

  void ViewMapNoise();
  void HideMapNoise();
  void HideDesertEffect();
};

}  // namespace VYR2
