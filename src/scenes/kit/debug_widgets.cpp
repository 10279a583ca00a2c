/*
 * Builds the developer panels out of the shared ui widgets, from the outside in: canvas and
 * window, then sections, then rows, then controls. Each container builder returns the object to
 * pass on as parent to the next, so debugRow wants what debugSection returned, not the page.
 * Column and row layouts place the contents, which is why the controls in a row give a size and no
 * position.
 */
#include "scenes/kit/debug_widgets.h"

#include "platform/ui/form_controls.h"

namespace ui {
namespace {

constexpr float rowHeight = 56, titleHeight = 40, margin = 14, fontSize = 18;
// Typed numbers have no bounds, but sums and products of them must not overflow.
constexpr int longestNumber = 5;

}  // namespace

Object& debugWindow(const std::string& name, const Handler& open, const Handler& close) {
  Object& root = canvas(name, depth::debug);
  // Hangs on the canvas, not in the window, so that it can be seen and tapped while the window is
  // hidden.
  button(root, open.name,
         {.at = {510, -288}, .size = {104, rowHeight}, .text = "DEBUG", .fontSize = fontSize}, open.action);
  Object& window = modalPanel(root, "DebugWindow", debugWindowSize);
  heading(window, "DEBUG", "ui/hud_glyphs#wrench");
  closeButton(window, close.name, close.action);
  return window;
}

Object& debugSection(Object& page, const std::string& title, Box box) {
  Object& section = well(page, "Section", box);
  label(section, {.at = {margin + 8 - box.size.x / 2, box.size.y / 2 - 24},
                  .text = title,
                  .fontSize = fontSize,
                  .color = teal,
                  .align = Align::Left,
                  .bold = true});
  // Leaves the title strip free: in a well of 300 x 200 the rows get 272 x 160, and their top lies
  // 40 below the well's.
  Object& rows = node(section, "Rows", {{0, -titleHeight / 2}, box.size - Vec2{2 * margin, titleHeight}});
  rows.add<Layout>(Layout::Kind::Column);
  return rows;
}

Object& debugRow(Object& section) {
  Object& row = node(section, "Row", {{}, {section.size.x, rowHeight}});
  row.add<Layout>(Layout::Kind::Row);
  return row;
}

Ref<Button> debugButton(Object& row, const std::string& text, float width, const Handler& handler) {
  return button(row, handler.name, {.size = {width, rowHeight}, .text = text, .fontSize = fontSize},
                handler.action);
}

Ref<Label> debugLabel(Object& row, const std::string& text, float width) {
  return label(row, {.size = {width, rowHeight}, .text = text, .fontSize = fontSize});
}

Ref<Dropdown> debugDropdown(Object& row, const std::string& name, float width,
                            std::vector<std::string> options) {
  return dropdown(row, name, {{}, {width, rowHeight}}, std::move(options));
}

NumberField debugNumber(Object& row, const std::string& name, int lowest, int highest) {
  const Vec2 square{rowHeight, rowHeight};
  const Ref<Button> minus = button(row, name + "Minus", {.size = square, .icon = "ui/hud_glyphs#minus"});
  const NumberField number{inputField(row, name, {{}, {88, rowHeight}}), lowest, highest};
  number.field->maxCharacters = longestNumber;
  // Set this late because minus has to be made before the field, to stand left of it, while its
  // action needs the finished number. Both actions hold a copy of `number`, so they outlive this
  // call.
  minus->onClick = [number] { number.minus(); };
  button(row, name + "Plus", {.size = square, .icon = "ui/hud_glyphs#plus"}, [number] { number.plus(); });
  return number;
}

}  // namespace ui
