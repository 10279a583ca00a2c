/*
 * Keeps the value of each form control and runs `onChange` only when it really changes; the
 * dropdown and the text field copy theirs to a label at each update.
 */
#include "platform/ui/form_controls.h"

#include "platform/core/utf8.h"
#include "platform/input/input.h"
#include "platform/ui/placement.h"

void Toggle::setOn(bool on) {
  // Set even without a change, so the mark also matches after a first `setOn(false)`.
  if (mark) mark->setActive(on);
  if (std::exchange(on_, on) != on) runIfSet(onChange);
}

void Dropdown::setValue(int index) {
  // With no options the upper bound is -1, and the outer max makes it 0.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (std::exchange(value_, index) != index) runIfSet(onChange);
}

void Dropdown::click() {
  if (openList) openList(*this);
}

void Dropdown::update() {
  if (caption) caption->text = value_ < std::ssize(options) ? options[value_] : "";
}

void InputField::update() {
  if (focused_) takeTyping();
  if (label) label->text = focused_ ? text + "_" : text;
}

void InputField::takeTyping() {
  std::u32string characters = Utf8::decode(text + Input::typedText());
  // Works on decoded characters, so a multi-byte one goes whole.
  if (Input::keyPressed("Backspace") && !characters.empty()) characters.pop_back();
  const std::string typed = Utf8::encode(characters.substr(0, maxCharacters));
  if (std::exchange(text, typed) != typed) runIfSet(onChange);
  if (Input::keyPressed("Return") || (Input::pressed() && controlAt(Input::position()) != this)) {
    focused_ = false;
    runIfSet(onEndEdit);
  }
}
