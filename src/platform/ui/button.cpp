/*
 * Runs a button's actions as the pointer comes and goes, and keeps its picture and tint in step
 * with its state.
 */
#include "platform/ui/button.h"

void Button::refreshLook() {
  constexpr float faintAlpha = 0.45f;
  if (face && normalPicture)
    face->picture = (down_ || selected) && selectedPicture ? selectedPicture : normalPicture;
  // Writes the alpha only when `interactable` has changed, leaving other changes to the tint
  // alone.
  if (std::exchange(faint_, !interactable) == interactable) object().tint.a = interactable ? 1 : faintAlpha;
}

void Button::pointerDown(Vec2) {
  down_ = true;
  runIfSet(onDown);
}

void Button::pointerHeld(Vec2) {
  if (down_) runIfSet(onHold);
}

void Button::pointerUp() {
  if (std::exchange(down_, false)) runIfSet(onUp);
}

void Button::click() { runIfSet(onClick); }
