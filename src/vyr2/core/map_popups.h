#pragma once

#include "platform/scene/object.h"

class Label;

namespace VYR2 {

class MapManager;

// Offers the four kinds of pin.
class MapPinPopup : public Component {
 public:
  Ref<MapManager> mapManager;
  Ref<Label> pinCountText;

  void PinButtonPush(int type);
  void HideErrorText();

  void onEnable() override;
};

// Offers the warp to a camp or to the ship.
class WarpPinPopup : public Component {
 public:
  // A place in `GameManager::simpleBaseCamps`, or `MapPin::mainBaseIndex`.
  int index = 0;
  Ref<Label> batteryText;

  void WarpButton();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace VYR2
