/*
 * Builds the parts of the item windows: cells and grids of them, the details pane, the weight
 * gauge, the count picker and the alert. Each builder computes its layout once from the box or
 * width it is given, measured from the middle of the parent with y upwards, and returns references
 * through which the caller fills the widgets later. A grid is made of itemCell calls, and the
 * details pane holds two alternatives, its filled contents and a hint for when nothing is
 * selected. One part keeps working after the build: the count plate, which follows its label at
 * each update.
 */
#include "scenes/kit/item_widgets.h"

namespace ui {
namespace {

constexpr float rowHeight = 72;
constexpr float paneMargin = 20;
// The cell in which an icon is drawn at the size that `ItemCell` gives it.
constexpr float plainCell = 70;

// Keeps the plate behind a cell's count as wide as its digits.
class CountChip : public Component {
 public:
  // Must be set before the first update, which reads it without a check; itemCell does so as it
  // adds the component.
  Ref<Label> count;

  void update() override {
    // The width is estimated at 0.62 of the font size per character, plus 10 for the padding: "12"
    // at size 17 gives about 31 x 19. An empty count makes the plate transparent, yet the
    // component stays active and notices the next count.
    const float digits = static_cast<float>(count->text.size()), fontSize = count->style.fontSize;
    object().size = {digits * fontSize * 0.62f + 10, fontSize + 2};
    object().tint.a = digits > 0 ? 1 : 0;
  }
};

// Overwrites the place and size in `options`, so callers choose just the icon or the text.
void squareButton(Object& row, float x, const Handler& handler, ButtonOptions options) {
  options.at = {x, 0};
  options.size = {rowHeight, rowHeight};
  button(row, handler.name, options, handler.action);
}

Object& emptyPaneHint(Object& pane) {
  Object& hint = node(pane, "Empty");
  image(hint, "Glyph", "ui/glyphs#bag", {{0, 26}, {48, 48}}, teal.withAlpha(0.4f));
  label(hint, {.at = {0, -28},
               .text = tr("アイテムを選んでください", "Select an item"),
               .fontSize = 18,
               .color = teal});
  return hint;
}

}  // namespace

Ref<ItemCell> itemCell(Object& parent, std::string name, Box box) {
  // The face's own object becomes the cell: ItemCell and Button are added to it, and the button
  // uses that same image as its face.
  Ref<Image> face = image(parent, std::move(name), "ui/slot_empty", box);
  Object& object = face->object();
  Ref<ItemCell> cell = object.add<ItemCell>();
  cell->normalButtonImage = "ui/slot";
  cell->emptyButtonImage = "ui/slot_empty";
  cell->button = object.add<Button>();
  cell->button->face = face;
  cell->button->selectedPicture = "ui/button_selected";

  cell->itemImage = node(object, "Image", {{-3, 3}, {}}).add<Image>();
  // The icon is scaled, not resized, so that ItemCell's own sizing still holds: a cell of 88 gives
  // 88 / 70, about 1.26.
  cell->itemImage->object().localScale = Vec2{1, 1} * (box.size.y / plainCell);
  const Vec2 corner{box.size.x / 2 - 6, 6 - box.size.y / 2};
  const float fontSize = box.size.y > 90 ? 22 : 17;
  Object& chip = node(object, "Chip", {corner, {}});
  // Pivot at the bottom right, so that a longer count widens the plate to the left, into the cell.
  // For a cell of 88 that corner is {38, -38}.
  chip.pivot = {1, 0};
  chip.add<Image>(Picture("ui/count_chip"));
  // Made after the plate, to be drawn over it. The offset fontSize / 2 + 1 is half the plate's
  // height, which centres the digits on it; a change to the height in CountChip needs one here
  // too.
  cell->countText = label(object, {.at = corner + Vec2{-6, fontSize / 2 + 1},
                                   .fontSize = fontSize,
                                   .align = Align::Right,
                                   .bold = true,
                                   .name = "c1"});
  chip.add<CountChip>()->count = cell->countText;
  // Comes last, when the image, the button and the count are all in place.
  cell->clear();
  return cell;
}

ItemGrid itemGrid(Object& parent, const std::string& name, const GridOptions& options) {
  // Rounds up, so a last row that is partly filled still counts: 10 cells in 4 columns make 3
  // rows. `columns` must not be 0.
  const int rows = (options.count + options.columns - 1) / options.columns;
  // The middle of the top left cell. With 4 columns, 3 rows and cells of 88 it is {-132, 88}; the
  // last cell then lands on {132, -88}, and the grid is centred on `at`.
  const Vec2 first = Vec2{1.f - options.columns, rows - 1.f} * (options.cell / 2);
  Object& root = node(parent, name, {options.at, {}});
  ItemGrid grid;
  for (int i = 0; i < options.count; ++i) {
    const int column = i % options.columns, row = i / options.columns;
    const Vec2 at = first + Vec2{column * options.cell, -row * options.cell};
    grid.cells.push_back(itemCell(root, name + std::to_string(i), {at, {options.cell, options.cell}}));
  }
  return grid;
}

Ref<Label> caption(Object& parent, Vec2 left, std::string text, Picture glyph) {
  image(parent, "Glyph", glyph, {left + Vec2{18, 0}, {26, 26}}, teal);
  return label(parent, {.at = left + Vec2{40, 0},
                        .text = std::move(text),
                        .align = Align::Left,
                        .bold = true,
                        .name = "Caption"});
}

WeightGauge weightGauge(Object& parent, Vec2 at, float width) {
  constexpr float glyphWidth = 34, textWidth = 96;
  Object& row = node(parent, "Weight", {at, {width, 32}});
  image(row, "Glyph", "ui/glyphs#weight", {{16 - width / 2, 0}, {26, 26}}, teal);
  // Fills what the glyph on the left and the text on the right leave over. At a width of 300 the
  // bar is 170 long and runs from -116 to 54.
  const Box bar{{(glyphWidth - textWidth) / 2, 0}, {width - glyphWidth - textWidth, 20}};
  return {.weightSlider = gauge(row, "Bar", bar, teal),
          .text = label(row, {.at = {width / 2 - 4, 0}, .fontSize = 18, .align = Align::Right}),
          .weightNormal = teal,
          .weightFull = amber};
}

Ref<Image> itemPortrait(Object& parent, Vec2 at, float size) {
  image(parent, "Dial", "ui/pedestal", {at, {size, size}});
  return node(parent, "Icon", {at, Vec2{size, size} * 0.76f}).add<Image>();
}

ItemDetails itemDetails(Object& parent, Box box) {
  Object& pane = well(parent, "Details", box);
  Object& filled = node(pane, "Filled");
  // Dial and name share the top, then come the rule and the description, with gaps of 10. For a
  // box of 270 x 240: width 230, top 100, dial 84, rule at 6, and a description 96 high that ends
  // at -100, the lower margin.
  const float width = box.size.x - 2 * paneMargin, top = box.size.y / 2 - paneMargin;
  const float dial = width > 300 ? 116 : 84;
  const float headY = top - dial / 2, headX = (dial + 10) / 2, headWidth = width - dial - 10;
  const float ruleY = top - dial - 10, textHeight = ruleY + top - 10;

  ItemDetails details{.filled = filled, .empty = emptyPaneHint(pane)};
  details.itemImage = itemPortrait(filled, {(dial - width) / 2, headY}, dial);
  details.itemName = label(filled, {.at = {headX, headY + 18},
                                    .size = {headWidth, 38},
                                    .fontSize = 24,
                                    .align = Align::Left,
                                    .bold = true,
                                    .name = "Name"});
  details.itemInfo = label(filled, {.at = {headX, headY - 18},
                                    .size = {headWidth, 30},
                                    .fontSize = 18,
                                    .color = teal,
                                    .align = Align::Left,
                                    .name = "Info"});
  solid(filled, "Rule", {{0, ruleY}, {width, 1}}, teal.withAlpha(0.35f));
  details.description = label(filled, {.at = {0, ruleY - 10 - textHeight / 2},
                                       .size = {width, textHeight},
                                       .color = teal,
                                       .align = Align::Left,
                                       .vertical = Label::Vertical::Top,
                                       .name = "Description"});
  // Needs the labels and the icon assigned above, so keep it after them.
  details.clear();
  return details;
}

Ref<Label> countPicker(Object& parent, Vec2 at, float width, const Handler& minus, const Handler& plus,
                       const Handler& max) {
  Object& row = node(parent, "Count", {at, {width, rowHeight}});
  // The middle of the outermost button. At a width of 280 the buttons stand at -104, 32 and 104,
  // and the field between minus and plus is 64 wide, from -68 to -4, touching both.
  const float end = (width - rowHeight) / 2;
  squareButton(row, -end, minus, {.icon = "ui/hud_glyphs#minus"});
  squareButton(row, end - rowHeight, plus, {.icon = "ui/hud_glyphs#plus"});
  squareButton(row, end, max, {.text = "MAX", .fontSize = 18});
  Object& field = well(row, "Field", {{-rowHeight / 2, 0}, {width - 3 * rowHeight, rowHeight}});
  return label(field, {.fontSize = 26, .bold = true});
}

AlertBox alertBox(Object& parent, std::string name, const Handler& ok) {
  Object& window = modalPanel(parent, std::move(name), {720, 290});
  image(window, "Glyph", "ui/hud_glyphs#alert", {{0, 100}, {36, 36}}, amber);
  // Gets no text here; the caller sets it through the label returned with the window.
  Ref<Label> text = label(window, {.at = {0, 24}, .size = {660, 100}, .fontSize = 22});
  button(window, ok.name, {.at = {0, -84}, .text = tr("はい", "OK")}, ok.action);
  return {window, text};
}

}  // namespace ui
