#pragma once

#include <limits>
#include <optional>

#include "platform/scene/ref.h"

class InputField;

// A typed whole number with minus and plus buttons. Only the buttons keep to the bounds.
struct NumberField {
  Ref<InputField> field;
  int lowest = 1, highest = std::numeric_limits<int>::max();

  // Nothing if the text is no whole number; the buttons then do nothing either.
  std::optional<int> value() const;
  void set(int number) const;
  void minus() const;
  void plus() const;
};
