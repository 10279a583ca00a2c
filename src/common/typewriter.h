#pragma once

#include <string>

#include "platform/scene/object.h"

class Label;

// Where a line is typed.
struct TypingDesk {
  Ref<Label> label;
  Ref<Object> endMark;  // switched on when the line is whole
  Action tick;          // the typing sound
};

// Types a line at the pace of the current language; colour tags take no time. `animating` is true while it
// runs, and clearing it completes the line at the next character. It must live as long as the routine: use a
// field of the component that starts it, and stop the last line's routine before starting the next.
Routine typeLine(TypingDesk desk, std::string line, bool& animating);
