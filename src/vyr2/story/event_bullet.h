#pragma once

#include "platform/scene/scene.h"

namespace VYR2 {

// On a shot that a story scene fires at one of the crew: it ends on the figure that it is aimed at.
class EventBullet : public Component {
 public:
  Template hitEffect_energyBullet;

  void onContactStay(Object& other) override;
};

}  // namespace VYR2
