#pragma once

#include "common/item_grid.h"
#include "scenes/kit/ui.h"

// The look of the item windows of both episodes.
namespace ui {

struct GridOptions {
  Vec2 at;  // the middle of the whole grid
  int columns = 4, count = 12;
  float cell = 88;
};

// An empty cell, with the children "Image" and "c1" (its count).
Ref<ItemCell> itemCell(Object& parent, std::string name, Box box);
// Its cells are named `name` + their index, from "Bag0" on.
ItemGrid itemGrid(Object& parent, const std::string& name, const GridOptions& options);
// A small title whose glyph starts at `left`.
Ref<Label> caption(Object& parent, Vec2 left, std::string text, Picture glyph);
// A glyph, the bar and "31 / 50" in a row of that width.
WeightGauge weightGauge(Object& parent, Vec2 at, float width);
// An icon on its dial, which is `size` across.
Ref<Image> itemPortrait(Object& parent, Vec2 at, float size);
// A well with icon, name, info line and description; at least 270 x 240.
ItemDetails itemDetails(Object& parent, Box box);

struct Handler {
  std::string name;
  Action action;
};

// A row, 72 high and at least 280 wide: minus, the count, plus, MAX. Gives the count's label.
Ref<Label> countPicker(Object& parent, Vec2 at, float width, const Handler& minus, const Handler& plus,
                       const Handler& max);
// A modal message, hidden. `parent` should be a screen canvas or lie at the screen's middle.
AlertBox alertBox(Object& parent, std::string name, const Handler& ok);

}  // namespace ui
