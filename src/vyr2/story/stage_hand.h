#pragma once

#include "platform/scene/object.h"

namespace VYR2 {

class EventPoint;

// Does for the main scene's scripts what no step can.
class StageHand : public Component {
 public:
  StageHand();

  // The music that the place would have without the script: the area's, or the big octopus's.
  static void RestoreMusic();
};

// Shows a mark while a tap on its point would start something.
class TapMarker : public Component {
 public:
  Ref<EventPoint> point;
  Ref<Object> mark;

  void update() override;
};

}  // namespace VYR2
