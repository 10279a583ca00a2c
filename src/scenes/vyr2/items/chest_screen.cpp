/*
 * Fills the ship's chest panel with the chest's grid on the left, the bag's in the middle and the
 * controls for moving items on the right. The `ChestController` is added first, because the
 * buttons bind to it; the chest is its source and the bag its target.
 */
#include "scenes/vyr2/items/facilities.h"
#include "scenes/vyr2/items/item_look.h"
#include "vyr2/core/default.h"
#include "vyr2/items/chest_controller.h"

namespace VYR2 {

void buildChest(Object& panel) {
  constexpr int chestKinds = 25;  // all that fit a bag, and the camp
  // Five columns of 72 put the chest at x -440 to -80, and three put the bag at -72 to 144. The
  // divider at -76 runs between them, and the controls start at 152.
  constexpr float cell = 72, chestX = -260, bagX = 36, captionY = 222;
  Ref<ChestController> chest = panel.add<ChestController>();

  ui::caption(panel, {chestX - 180, captionY}, tr("倉庫", "CHEST"), "ui/hud_glyphs#chest");
  chest->sourceButtons =
      ui::itemGrid(panel, "Chest", {.at = {chestX, 22}, .columns = 5, .count = chestKinds, .cell = cell});
  // 108 is half the bag's width, so the caption starts at the grid's left edge, as the chest's
  // does with 180.
  ui::caption(panel, {bagX - 108, captionY}, "BAG", "ui/glyphs#bag");
  chest->targetButtons =
      ui::itemGrid(panel, "Bag", {.at = {bagX, 58}, .columns = 3, .count = Default::bagSpace, .cell = cell});
  ui::solid(panel, "Divider", {{-76, 0}, {1, 472}}, ui::teal.withAlpha(0.6f));
  chest->weightGauge = ui::weightGauge(panel, {bagX, -122}, 216);

  ui::label(panel, {.at = {chestX, -204},
                    .size = {344, 60},
                    .text = tr("倉庫のアイテムは力尽きても失われず、加工・強化・修理にそのまま使えます。",
                               "What is stored here is never lost, and serves all the ship's facilities."),
                    .fontSize = 17,
                    .color = ui::teal,
                    .align = Align::Left});
  ui::button(panel, "MoveAllBagItemButtonPush",
             {.at = {bagX, -204},
              .size = {216, 72},
              .text = tr("全てを\nCHESTに追加", "Add all bag item in the CHEST"),
              .fontSize = 18},
             bind(chest, &ChestController::MoveAllBagItemButtonPush));
  buildMoverControls(panel, {{296, 0}, {288, 480}}, chest);
  // The alert is built on an overlay canvas, so it is not a child of the panel.
  chest->alert = ui::alertBox(overlayCanvas("ChestNotice"), "Alert",
                              {"AlertCloseButtonPush", bind(chest, &ChestController::AlertCloseButtonPush)});
}

}  // namespace VYR2
