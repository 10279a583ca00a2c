#pragma once

#include "scenes/kit/ui.h"

class Animator;

namespace ui {

// The window in which people speak. It lies along the top of the screen, clear of the actors' heads.
// Everything in it is placed from the middle of the screen, and it takes no taps.
struct SpeechWindow {
  Ref<Object> root;
  Ref<Object> back;  // the panel alone
  Ref<Label> name, text;
  Ref<Image> face;
  Ref<Object> noise, endMark;
  // Only if it slides: the triggers "frameIn" and "frameOut" bring it on screen and take it off.
  Ref<Animator> frame;
};

enum class Speech { Plain, Sliding };

// The face, the noise and the end mark start hidden. A sliding window starts off screen.
SpeechWindow speechWindow(Object& canvas, Speech kind);

}  // namespace ui
