/*
 * Counts a delay of 300 from waking, then fades its object out over half a second and destroys it.
 */
#include "vyr2/actors/drop_controller.h"

#include "platform/motion/tween.h"

namespace VYR2 {

void DropController::awake() {
  constexpr float lifetime = 300, fadeSeconds = 0.5f;
  after(lifetime, [this] {
    Tween(object()).fade(object(), 0, fadeSeconds).ease(Ease::Linear).then([this] { object().destroy(); });
  });
}

}  // namespace VYR2
