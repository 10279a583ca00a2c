/*
 * Puts a question above two equal buttons that share one helper, mirrored by the sign of `side`.
 */
#include "scenes/kit/question_window.h"

ui::QuestionWindow ui::questionWindow(Object& parent, std::string name, const Answer& yes, const Answer& no,
                                      Vec2 size) {
  Object& window = modalPanel(parent, std::move(name), size);
  const auto answer = [&](const Answer& own, float side) {
    // At a width of 620 each button is 240 wide, with its middle at 132 or -132, leaving 24
    // between them.
    const Vec2 box{size.x / 2 - 70, 72};
    return button(window, own.name,
                  {.at = {side * (box.x / 2 + 12), 64 - size.y / 2}, .size = box, .text = own.text},
                  own.onClick);
  };
  return {window, label(window, {.at = {0, 40}, .size = size - Vec2{60, 150}, .fontSize = 24}),
          answer(yes, 1), answer(no, -1)};
}
