/*
 * Lays out one save slot's row and returns a SaveDataCell that refers to its parts, for the caller
 * to fill and wire. The slot's kind decides its caption and its button's name.
 */
#include "scenes/vyr2/core/save_cell.h"

#include "scenes/kit/ui.h"

namespace VYR2 {

SaveDataCell buildSaveCell(Object& parent, SaveDataManager::DataKind kind, Vec2 at) {
  constexpr float textLeft = -250;
  const bool automatic = kind == SaveDataManager::DataKind::Auto;
  // The enum's value is the number on show, so Data1 has to be 1 to read "DATA1".
  const std::string number = std::to_string(static_cast<int>(kind));
  Object& row = ui::well(parent, "SaveDataCell", {at, {760, 120}});
  ui::label(row, {.at = {-314, 0},
                  .text = automatic ? "AUTO" : "DATA" + number,
                  .fontSize = 22,
                  .color = ui::pink,
                  .bold = true});

  SaveDataCell cell{.dataKind = kind};
  cell.noData =
      ui::label(
          row,
          {.at = {textLeft, 0}, .text = "NO DATA", .fontSize = 22, .color = ui::teal, .align = Align::Left})
          ->object();
  // Takes the same room as the NO DATA label. Neither is switched off here, so the choice between
  // them is left to the cell's user.
  Object& data = ui::node(row, "data");
  cell.data = data;
  cell.areaText = ui::label(data, {.at = {textLeft, 32}, .fontSize = 22, .align = Align::Left, .bold = true});
  // A sized box is placed by its middle: half of 380 is the 190 added here, which brings its left
  // edge back to textLeft, in line with the other texts.
  cell.nextText =
      ui::label(data, {.at = {textLeft + 190, 0}, .size = {380, 30}, .fontSize = 18, .align = Align::Left});
  cell.timeText =
      ui::label(data, {.at = {textLeft, -31}, .fontSize = 18, .color = ui::teal, .align = Align::Left});
  cell.buddy = ui::image(data, "buddy", {}, {{178, -2}, {100, 100}});
  cell.selectButton = ui::button(row, automatic ? "SelectAuto" : "SelectData" + number,
                                 {.at = {298, 0}, .size = {136, 84}, .text = tr("ロード", "Load")});
  return cell;
}

}  // namespace VYR2
