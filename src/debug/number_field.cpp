/*
 * Reads the text afresh at each press of a button, so a number typed by hand is stepped too.
 */
#include "debug/number_field.h"

#include "platform/io/text.h"
#include "platform/ui/form_controls.h"

std::optional<int> NumberField::value() const { return parseInt(field->text); }

void NumberField::set(int number) const { field->text = std::to_string(number); }

void NumberField::minus() const {
  if (const std::optional<int> number = value(); number && *number > lowest) set(*number - 1);
}

void NumberField::plus() const {
  // Testing before adding also keeps the default highest, the largest int, from overflowing.
  if (const std::optional<int> number = value(); number && *number < highest) set(*number + 1);
}
