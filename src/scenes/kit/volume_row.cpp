/*
 * Lays out one volume control, 640 wide, and returns its slider and buttons without handlers,
 * which the caller sets.
 */
#include "scenes/kit/volume_row.h"

#include "common/system_script.h"

ui::VolumeRow ui::volumeRow(Object& parent, const std::string& name, Vec2 at, std::string caption,
                            Picture glyph) {
  Object& row = node(parent, name, {at});
  image(row, "Icon", glyph, {{-304, 0}, {}}, teal);
  label(row,
        {.at = {-278, 0}, .text = std::move(caption), .fontSize = 22, .color = teal, .align = Align::Left});
  // The slider spans -66 to 218, which leaves 30 between it and the button on either side.
  return {slider(row, name + "Slider", {{76, 0}, {284, 44}}, SystemScript::maxVolume),
          button(row, name + "MinusBtn", {.at = {-132, 0}, .size = {72, 72}, .icon = "ui/hud_glyphs#minus"}),
          button(row, name + "PlusBtn", {.at = {284, 0}, .size = {72, 72}, .icon = "ui/hud_glyphs#plus"})};
}
