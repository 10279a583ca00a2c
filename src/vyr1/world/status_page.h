#pragma once

#include <array>

#include "platform/scene/object.h"

class Label;

namespace VYR1 {

// The menu's page of levels and totals.
class menustatus : public Component {
 public:
  std::vector<Ref<Object>> batteryGage, lifeGage, knifeGage;
  Ref<Label> batteryLvText, lifeLvText, knifeLvText;
  Ref<Label> playtimeText, deadcountText, mapcompText;
  std::array<Ref<Label>, 3> languageObjects;

  void onEnable() override;
  void update() override;
};

}  // namespace VYR1
