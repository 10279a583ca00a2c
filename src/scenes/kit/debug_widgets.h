#pragma once

#include "debug/number_field.h"
#include "scenes/kit/item_widgets.h"

// The look of the two developer panels: a window of titled sections, each filled with rows of controls.
namespace ui {

constexpr Vec2 debugWindowSize{1100, 616};

// On a canvas of its own: the button that opens the panel, and the hidden window, which it gives.
Object& debugWindow(const std::string& name, const Handler& open, const Handler& close);
// A well with a title. The object given stacks rows from its top.
Object& debugSection(Object& page, const std::string& title, Box box);
// A row of a section, which lines up its controls from the left.
Object& debugRow(Object& section);
Ref<Button> debugButton(Object& row, const std::string& text, float width, const Handler& handler);
Ref<Label> debugLabel(Object& row, const std::string& text, float width);
Ref<Dropdown> debugDropdown(Object& row, const std::string& name, float width,
                            std::vector<std::string> options);
// Minus, the field and plus, 200 wide in all; they are named `name` + "Minus", `name`, `name` + "Plus".
NumberField debugNumber(Object& row, const std::string& name, int lowest, int highest);

}  // namespace ui
