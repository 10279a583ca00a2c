#pragma once

#include "platform/scene/object.h"

class Label;

namespace VYR2 {

// What the developer panel does in every frame, open or not: its keys, its status lines and its two
// switches. B fills the battery, L fills life, Shift+L drains it, and T+1 announces the first tutorial.
class DebugOverlay : public Component {
 public:
  static inline bool isViewingState = true;

  Ref<Object> viewObject;
  // The titles of the two switches, which name what a press does.
  Ref<Label> batteryStateText, viewStateText;
  Ref<Label> processingStateText, gameStateText, eventStateText, octpusBigStateText;

  void SetViewState() { isViewingState = !isViewingState; }
  void ChangeBatteryStateButtom();

  void update() override;
};

}  // namespace VYR2
