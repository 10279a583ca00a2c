#pragma once

#include "platform/scene/object.h"
#include "vyr2/core/game_state.h"

class Fade;

namespace VYR2 {

// Keeps the record of the endings reached, and the save from which a stronger new game starts.
class EndingController_VYR2 : public Component {
 public:
  EndingController_VYR2();

  static void SetClear(Ending ending);

  Ref<Fade> fade;

  // For the script.
  void ClearEnd();

  void start() override;
};

}  // namespace VYR2
