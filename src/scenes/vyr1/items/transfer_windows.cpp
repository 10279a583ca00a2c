/*
 * Builds the two windows that move items between the bag and a store: the warehouse in a facility
 * panel and the drone's window over the menu. Both `souko` and `itemdrone` are handed on as a
 * `TransferPanel`, so `buildGrids` and `buildControls` serve either. What differs is passed in:
 * the store's look and size, the handler of the transfer button and the text of the button for
 * everything. The grids come first, then the details and controls below them.
 */
#include "scenes/vyr1/items/transfer_windows.h"

#include "common/language.h"
#include "scenes/kit/item_widgets.h"
#include "scenes/vyr1/items/facility_scene.h"
#include "vyr1/items/item_drone.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/warehouse.h"

namespace VYR1 {
namespace {

using Side = TransferPanel::Side;

// The page runs from -`pageEdge` to `pageEdge`. Three rows of 80 around `gridY` span 206 to -34,
// between the captions at 226 and the details pane, whose top is at -42.
constexpr float cell = 80, gridY = 86, captionY = 226, pageEdge = 432;
constexpr int gridRows = 3;

// What sets one store apart. `cellName` names the grid, `title` is shown above it, and `columns`
// times `gridRows` is its number of cells: 15 for the warehouse, 12 for the drone.
struct Store {
  std::string cellName, title;
  Picture glyph;
  int columns;
};

void buildGrids(Object& page, Ref<TransferPanel> panel, const Store& store) {
  // The bag's grid below is given no column count, so the default of `GridOptions` has to equal
  // `bagCells / gridRows` for this width to hold.
  const float storeWidth = cell * store.columns, bagWidth = cell * mainstatus::bagCells / gridRows;
  ui::caption(page, {-pageEdge, captionY}, "BAG", "ui/glyphs#bag");
  // 140 is half the gauge's width, and 104 leaves room for the caption: the gauge spans -328 to
  // -48.
  panel->slider = ui::weightGauge(page, {-pageEdge + 104 + 140, captionY}, 280);
  panel->bagbtn = ui::itemGrid(
      page, "Load", {.at = {bagWidth / 2 - pageEdge, gridY}, .count = mainstatus::bagCells, .cell = cell});
  ui::caption(page, {pageEdge - storeWidth, captionY}, store.title, store.glyph);
  panel->chestbtn =
      ui::itemGrid(page, store.cellName,
                   {{pageEdge - storeWidth / 2, gridY}, store.columns, store.columns * gridRows, cell});
  // `panel` is captured by value, as the taps come long after this function has returned. One
  // `push` serves both grids and learns from the side which was tapped.
  panel->bagbtn.onTap([panel](int index) { panel->push(Side::Bag, index); });
  panel->chestbtn.onTap([panel](int index) { panel->push(Side::Store, index); });

  // The middle of the gap between the grids, from -432 + `bagWidth` to 432 - `storeWidth`. Equal
  // widths give 0; a store 80 narrower than the bag gives 40.
  const float between = (bagWidth - storeWidth) / 2;
  ui::image(page, "ToStore", "ui/hud_glyphs#right", {{between + 8, gridY + 20}, {36, 36}}, ui::teal);
  ui::image(page, "ToBag", "ui/hud_glyphs#left", {{between - 8, gridY - 20}, {36, 36}}, ui::teal);
}

// The shared detail pane, laid on its side.
ItemDetails buildWideDetails(Object& page) {
  Object& pane = ui::well(page, "Details", {{-217, -140}, {430, 196}});
  // `filled` and the hint are siblings, returned as `filled` and `empty`, so that one can be shown
  // in place of the other.
  Object& filled = ui::node(pane, "Filled");
  const Ref<Label> hint = ui::label(
      pane, {.text = tr("アイテムを選んでください", "Select an item"), .fontSize = 18, .color = ui::teal});
  return {
      .itemImage = ui::itemPortrait(filled, {-146, 36}, 96),
      .itemName = ui::label(
          filled, {.at = {56, 54}, .size = {280, 36}, .fontSize = 24, .align = Align::Left, .bold = true}),
      .itemInfo = ui::label(
          filled,
          {.at = {56, 18}, .size = {280, 30}, .fontSize = 18, .color = ui::teal, .align = Align::Left}),
      .description = ui::label(filled, {.at = {0, -48},
                                        .size = {386, 64},
                                        .color = ui::teal,
                                        .align = Align::Left,
                                        .vertical = Label::Vertical::Top}),
      .filled = filled,
      .empty = hint->object()};
}

void buildControls(Object& page, Ref<TransferPanel> panel, const ui::Handler& move,
                   const std::string& allText) {
  panel->details = buildWideDetails(page);
  panel->inp.label =
      ui::countPicker(page, {220, -82}, 424, {"minus", bind(panel, &TransferPanel::minus)},
                      {"plus", bind(panel, &TransferPanel::plus)}, {"all", bind(panel, &TransferPanel::all)});
  // The text is a placeholder; the title is kept so that the panel can reword it. Both buttons
  // together span 8 to 432, as the picker above does.
  panel->btnText =
      ui::button(page, move.name, {.at = {114, -184}, .size = {212, 108}, .text = "-"}, move.action)->title;
  ui::button(page, "ALLC", {.at = {326, -184}, .size = {212, 108}, .text = allText, .fontSize = 18},
             bind(panel, &TransferPanel::ALLC));
}

}  // namespace

void buildWarehouse(Object& panel, Object& canvas) {
  const Ref<souko> warehouse = panel.add<souko>();
  buildGrids(panel, warehouse, {"Chest", tr("倉庫", "CHEST"), "ui/hud_glyphs#chest", 5});
  buildControls(panel, warehouse, {"SOUKO", bind(warehouse, &souko::SOUKO)},
                tr("全てを\nCHESTに追加", "Add all bag item in the CHEST"));
  // On the canvas, outside the panel, and closed through `souko` itself.
  warehouse->alertWindow =
      ui::alertBox(canvas, "alertWindow", {"AlertCloseBtn", bind(warehouse, &souko::AlertCloseBtn)});
}

Ref<itemdrone> buildDroneWindow(Object& canvas) {
  // Takes the facility window's height, and the page below its box, because the shared builders'
  // positions are laid out for that page.
  Object& window = ui::modalPanel(canvas, "itemdrone_popup_base", {920, facilityWindowSize.y});
  const Ref<itemdrone> drone = window.add<itemdrone>();
  ui::image(window, "Drone", itemlist::icon(ItemId::Drone), {{-404, 250}, {56, 56}});
  ui::label(window,
            {.at = {-110, 250},
             .size = {510, 60},
             .text = tr("倉庫に送るアイテムを選んでください", "Please select the items to send to the Chest"),
             .fontSize = 22,
             .align = Align::Left,
             .bold = true});
  ui::button(window, "sendStock",
             {.at = {258, 250}, .size = {216, 72}, .text = tr("倉庫に送る", "Send to CHEST")},
             bind(drone, &itemdrone::sendStock));
  ui::closeButton(window, "closebtn", bind(drone, &itemdrone::closebtn));

  Object& page = ui::node(window, "Page", facilityPage);
  buildGrids(page, drone, {"Cargo", "DRONE", "ui/hud_glyphs#upgrade", 4});
  buildControls(page, drone, {"AddSendBtn", bind(drone, &itemdrone::AddSendBtn)},
                tr("全てをDRONEに追加", "Add all to DRONE"));
  return drone;
}

}  // namespace VYR1
