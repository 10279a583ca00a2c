/*
 * Builds the status page: a portrait on the left, three rows of level cells on the right and three
 * tiles of totals beneath them. The helpers create the widgets and leave the level and total
 * labels without text, and buildStatusPage stores them in the menustatus component. The cells go
 * straight into that component's lists, from left to right.
 */
#include "vyr1/world/status_page.h"

#include "platform/motion/animator.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/items/main_status.h"

namespace VYR1 {
namespace {

constexpr float rowX = 120, rowWidth = 620;
// Cells count upgrades and not levels, so the lowest level lights none: levels 1 to 6 would need
// five cells.
constexpr int vitalUpgrades = mainstatus::highestLevel - mainstatus::lowestLevel;

void addPortrait(Object& page) {
  Object& well = ui::well(page, "Portrait", {{-320, 0}, {230, 430}});
  Object& stage = ui::stage(well, "Stage", {6, -150}, 2.4f);
  addSprite(stage, "Shadow", "actors/shadow");
  addFigure(stage.addChild("Figure"), "actors/astronaut", "builds/astronaut");
}

// Gives the label of the level, and adds the cells to `cells`.
Ref<Label> addLevelRow(Object& page, float y, const char* name, Picture glyph, Color colour, int upgrades,
                       std::vector<Ref<Object>>& cells) {
  constexpr float cellsLeft = -100, cellsWidth = 300;
  Object& row = ui::well(page, name, {{rowX, y}, {rowWidth, 78}});
  ui::image(row, "Glyph", glyph, {{-274, 0}, {32, 32}}, colour);
  ui::label(row, {.at = {-244, 0}, .text = name, .fontSize = 22, .align = Align::Left, .bold = true});
  // The cells share a fixed width: five upgrades give a pitch of 60, cells 56 wide and centres at
  // -70, -10, 50, 110 and 170.
  const float pitch = cellsWidth / static_cast<float>(upgrades);
  for (int i = 0; i < upgrades; ++i) {
    const ui::Box box{{cellsLeft + pitch * (static_cast<float>(i) + 0.5f), 0}, {pitch - 4, 22}};
    // The faint image stays behind in the same box, so hiding the bright cell above it leaves an
    // empty one in view. For that reason just the bright one goes into the list.
    ui::image(row, "Empty", "ui/level_segment", box, ui::teal.withAlpha(0.2f));
    cells.push_back(ui::image(row, "Cell", "ui/level_segment", box, colour)->object());
  }
  return ui::label(row, {.at = {288, 0}, .fontSize = 26, .align = Align::Right, .bold = true});
}

// Gives the label of the figure.
Ref<Label> addTotal(Object& page, int column, Picture glyph, Ref<Label>& caption) {
  // Columns -1, 0 and 1 put the tiles at -89, 120 and 329. Two steps of 209 plus a width of 202
  // make 620, which is rowWidth, so the tiles line up with the rows.
  Object& tile = ui::well(page, "Total", {{rowX + 209.f * static_cast<float>(column), -129}, {202, 172}});
  ui::image(tile, "Glyph", glyph, {{0, 56}, {30, 30}}, ui::teal);
  // Handed back through the parameter because the return value is already the figure's label; the
  // caller keeps the captions in languageObjects.
  caption = ui::label(tile, {.at = {0, 8}, .size = {190, 60}, .color = ui::teal});
  caption->style.lineSpacing = 1.2f;
  return ui::label(tile, {.at = {0, -48}, .fontSize = 30, .bold = true});
}

}  // namespace

void buildStatusPage(Object& page) {
  menustatus& status = *page.add<menustatus>();
  addPortrait(page);
  status.batteryLvText =
      addLevelRow(page, 176, "BATTERY", "ui/glyphs#battery", ui::mint, vitalUpgrades, status.batteryGage);
  status.lifeLvText =
      addLevelRow(page, 90, "LIFE", "ui/glyphs#life", ui::pink, vitalUpgrades, status.lifeGage);
  // The knife's levels start at 1, so there is one cell fewer than the highest level.
  status.knifeLvText = addLevelRow(page, 4, "KNIFE", "ui/hud_glyphs#knife", ui::amber,
                                   mainstatus::highestKnifeLevel - 1, status.knifeGage);
  status.playtimeText = addTotal(page, -1, "ui/hud_glyphs#clock", status.languageObjects[0]);
  status.deadcountText = addTotal(page, 0, "ui/hud_glyphs#skull", status.languageObjects[1]);
  status.mapcompText = addTotal(page, 1, "ui/hud_glyphs#map", status.languageObjects[2]);
}

}  // namespace VYR1
