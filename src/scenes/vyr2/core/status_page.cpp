/*
 * Fills the menu's status page with four level rows, a card for the companion, two counters and
 * the button that resets the buggy. The builders here only create labels, pictures and segments
 * and store them in the `StatusWindow` that `buildStatusPage` adds to the page; the texts of the
 * figures and the lit segments are left for later. The reset button is the exception: it is stored
 * in the `MenuManager`, which also handles its press.
 */
#include "scenes/vyr2/core/status_page.h"

#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/core/default.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/core/status_window.h"

namespace VYR2 {

namespace {

// Both the height of a row and the distance to the next, so the rows touch.
constexpr float rowPitch = 84;

// A well with a glyph and a caption at its left; gives the label at its right.
Ref<Label> addFigureRow(Object& page, ui::Box box, Picture glyph, Color color, std::string caption) {
  Object& well = ui::well(page, "Row", box);
  // Measured from the well's centre: a well 580 wide has its left edge at -290, which puts the
  // glyph at -250 and the right end of the value at 264, 26 short of the edge.
  const float left = well.rect().x;
  ui::image(well, "Glyph", glyph, {{left + 40, 0}, {32, 32}}, color);
  ui::label(well,
            {.at = {left + 68, 0}, .text = std::move(caption), .color = ui::teal, .align = Align::Left});
  return ui::label(well, {.at = {-left - 26, 0}, .fontSize = 24, .align = Align::Right, .bold = true});
}

StatusWindow::LevelRow addLevelRow(Object& page, int index, Picture glyph, Color color, std::string caption,
                                   int upgrades) {
  // Row 0 is centred at y 174 and row 3 at 174 - 3 * 84 = -78.
  constexpr float trackLeft = -90, trackWidth = 270;
  const ui::Box box{{-150, 174 - rowPitch * static_cast<float>(index)}, {580, rowPitch}};
  StatusWindow::LevelRow row{{}, addFigureRow(page, box, glyph, color, std::move(caption))};
  // `addFigureRow` gives only the label, so the well is reached as the label's parent; the label
  // must stay a direct child of it.
  Object& well = *row.levelText->object().parent();
  // The track keeps its 270 however many upgrades there are. With 3, each takes 90 and the centres
  // fall at -45, 45 and 135; the extra 2 of width makes neighbours overlap slightly.
  const float width = trackWidth / static_cast<float>(upgrades);
  for (int i = 0; i < upgrades; ++i) {
    const ui::Box segment{{trackLeft + width * (static_cast<float>(i) + 0.5f), 0}, {width + 2, 18}};
    ui::image(well, "Socket", "ui/level_segment", segment, Color::hex("#2c5560"));
    // Socket and segment share one box. The socket stays visible as the empty slot, while the
    // segment starts off and is kept in order from the left.
    row.segments.push_back(ui::image(well, "Segment", "ui/level_segment", segment, color)->object());
    row.segments.back()->setActive(false);
  }
  return row;
}

void addLevels(Object& page, StatusWindow& status) {
  // A row has one segment for each step above the lowest level, which is `firstVitalLevel` for
  // life and battery and 1 for the knife and the buggy.
  status.life = addLevelRow(page, 0, "ui/glyphs#life", ui::pink, tr("ライフ", "Life"),
                            Default::maxLifeLevel - Default::firstVitalLevel);
  status.battery = addLevelRow(page, 1, "ui/glyphs#battery", ui::mint, tr("バッテリー", "Battery"),
                               Default::maxBatteryLevel - Default::firstVitalLevel);
  status.knife =
      addLevelRow(page, 2, hudGlyph("knife"), ui::pale, tr("ナイフ", "Knife"), Default::maxKnifeLevel - 1);
  status.buggy =
      addLevelRow(page, 3, hudGlyph("buggy"), ui::amber, tr("バギー", "Buggy"), Default::maxBuggyLevel - 1);
}

void addBuddyCard(Object& page, StatusWindow& status) {
  Object& card = ui::well(page, "Buddy", {{292, 48}, {296, 336}});
  ui::label(card, {.at = {0, 136}, .text = tr("同行している仲間", "Companion"), .color = ui::teal});
  ui::image(card, "Nobody", hudGlyph("buddy"), {{0, 4}, {96, 96}}, ui::teal.withAlpha(0.18f));
  // It starts without a picture, at the same centre as the faint "Nobody" glyph and larger than
  // it.
  status.buddyImage = ui::image(card, "buddyImage", {}, {{0, 4}, {220, 220}});
  status.buddyNameText = ui::label(card, {.at = {0, -132}, .fontSize = 24, .bold = true});
}

}  // namespace

void buildStatusPage(Object& page, Ref<MenuManager> menu) {
  // The two wells of 290 together span the 580 of the level rows, from -440 to 140, and the button
  // has the 296 of the buddy card above it.
  constexpr float bottomY = -168;
  StatusWindow& status = *page.add<StatusWindow>();
  addLevels(page, status);
  addBuddyCard(page, status);
  status.mapCompText = addFigureRow(page, {{-295, bottomY}, {290, rowPitch}}, hudGlyph("map"), ui::teal,
                                    tr("マップ完成率", "Map"));
  status.deadCountText = addFigureRow(page, {{-5, bottomY}, {290, rowPitch}}, hudGlyph("skull"), ui::teal,
                                      tr("死亡回数", "Deaths"));
  menu->buggyResetButton =
      ui::button(page, "BuggyResetButton",
                 {{292, bottomY}, {296, rowPitch}, tr("バギーリセット", "Reset buggy"), hudGlyph("buggy")},
                 bind(menu, &MenuManager::BuggyResetButton))
          ->object();
}

}  // namespace VYR2
