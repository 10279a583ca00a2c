#pragma once

#include "scenes/kit/ui.h"

namespace ui {

struct Answer {
  std::string name;
  Action onClick;
  std::string text;
};

struct QuestionWindow {
  Ref<Object> window;
  Ref<Label> question;
  Ref<Button> yes, no;
};

// A hidden modal window with a question over two answers, "no" on the left.
QuestionWindow questionWindow(Object& parent, std::string name, const Answer& yes, const Answer& no,
                              Vec2 size = {620, 320});

}  // namespace ui
