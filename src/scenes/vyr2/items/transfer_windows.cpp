/*
 * Builds the two windows that move items from one store to another: from the bag to the drone, and
 * between bag or chest and the camp's transfer load. `buildFrame` makes what they share, namely
 * the panel, title, weight gauge and mover controls, and adds the window's component. Each builder
 * then sets its grids from left to right with an arrow between them, adds its own buttons, and
 * ends with the alert. Clicks go to the window component, partly through methods of its base
 * `ItemMover`.
 */
#include "scenes/vyr2/items/transfer_windows.h"

#include "scenes/vyr2/items/item_look.h"
#include "vyr2/core/default.h"
#include "vyr2/items/drone_window.h"
#include "vyr2/items/simple_base_camp_item_send.h"

namespace VYR2 {
namespace {

constexpr Vec2 windowSize{1080, 600};
constexpr float captionY = 190, gridTop = 170, gaugeY = -182, footY = -244;
// The window's left edge is at -540, so this leaves a margin of 24.
constexpr float left = -516;
constexpr int normalKinds = 24;
// A load of weight 5 has five kinds at most.
constexpr int campLoadCells = 6;

// A grid under its caption, with its top left corner at `x`.
ItemGrid captionedGrid(Object& parent, const std::string& name, float x, ui::GridOptions options,
                       std::string text, Picture glyph) {
  // A whole-number division, so `count` should be a multiple of `columns`; a part-filled last row
  // would not be counted, and the grid's top would miss `gridTop`.
  const int rows = options.count / options.columns;
  // Turns the top left corner into the middle that `itemGrid` takes. The camp's load, with x = -16
  // and 2 by 3 cells of 100, gets {-16 + 100, 170 - 150} = {84, 20}.
  options.at = {x + options.columns * options.cell / 2, gridTop - rows * options.cell / 2};
  ui::caption(parent, {x, captionY}, std::move(text), glyph);
  return ui::itemGrid(parent, name, options);
}

void arrow(Object& window, float x) {
  ui::image(window, "Arrow", "ui/hud_glyphs#right", {{x, 34}, {32, 32}}, ui::pink);
}

// `Window` must derive from `ItemMover`, since `buildMoverControls` takes it as one. The title is
// left empty for the window to fill.
template <class Window>
Ref<Window> buildFrame(Object& parent, std::string name, Picture glyph) {
  Object& panel = ui::modalPanel(parent, std::move(name), windowSize);
  Ref<Window> window = panel.add<Window>();
  window->titleText = ui::heading(panel, "", glyph);
  window->weightGauge = ui::weightGauge(panel, {left + 160, gaugeY}, 316);
  // The controls take up x from 202 to 518, so the grids must end before 202. The drone's load
  // ends at 182, the camp's at 184.
  buildMoverControls(panel, {{360, -35}, {316, 490}}, window);
  return window;
}

// Last, so that it covers the whole window.
void addAlert(Ref<ItemMover> window) {
  window->alert = ui::alertBox(window->object(), "Alert",
                               {"AlertCloseButtonPush", bind(window, &ItemMover::AlertCloseButtonPush)});
}

Ref<Label> limitLine(Object& panel, float y) {
  return ui::label(panel, {.at = {left + 8, y}, .align = Align::Left});
}

}  // namespace

Object& buildDroneWindow(Object& canvas) {
  // Both grids use these options, so the load has as many cells as the bag.
  constexpr ui::GridOptions grid{.columns = 4, .count = Default::bagSpace, .cell = 82};
  constexpr float loadX = -146;
  Ref<DroneWindow> window = buildFrame<DroneWindow>(canvas, "DroneWindow", "ui/hud_glyphs#chest");
  Object& panel = window->object();
  window->sourceButtons = captionedGrid(panel, "DroneBag", left, grid, "BAG", "ui/glyphs#bag");
  window->targetButtons = captionedGrid(panel, "DroneLoad", loadX, grid, "DRONE", "ui/glyphs#home");
  // Halfway across the gap: the bag's grid ends at -516 + 328 = -188 and the load starts at -146,
  // with the middle at -167.
  arrow(panel, loadX - 21);
  ui::image(panel, "Drone", iconOf(ItemList::Drone), {{loadX + 164, -146}, {112, 112}});
  ui::button(
      panel, "AllAddButtonPush",
      {.at = {left + 164, footY}, .size = {328, 72}, .text = tr("全てをDRONEに追加", "Add all to DRONE")},
      bind(window, &DroneWindow::AllAddButtonPush));
  ui::button(panel, "SendButton",
             {.at = {loadX + 164, footY}, .size = {328, 72}, .text = tr("倉庫に送る", "Send to CHEST")},
             bind(window, &DroneWindow::SendButton));
  ui::closeButton(panel, "CloseButton", bind(window, &DroneWindow::CloseButton));
  addAlert(window);
  return panel;
}

Ref<SimpleBaseCampItemSend> buildCampTransferWindow(Object& parent, Action onClose) {
  using Window = SimpleBaseCampItemSend;
  constexpr float loadX = -16;
  Ref<Window> window = buildFrame<Window>(parent, "ItemSendWindow", "ui/hud_glyphs#camp");
  Object& panel = window->object();
  // Bag and chest grids start from the same corner, each under a node of its own, so that the
  // window can swap them by showing one node and hiding the other. The load, limits and controls
  // belong to the panel and serve both modes.
  window->sendMode = ui::node(panel, "SendMode");
  window->bagButtons =
      captionedGrid(*window->sendMode, "CampBag", left,
                    {.columns = 4, .count = Default::bagSpace, .cell = 108}, "BAG", "ui/glyphs#bag");
  window->receiveMode = ui::node(panel, "ReceiveMode");
  window->chestButtons =
      captionedGrid(*window->receiveMode, "CampChest", left, {.columns = 6, .count = normalKinds, .cell = 76},
                    tr("倉庫", "CHEST"), "ui/hud_glyphs#chest");
  window->targetButtons =
      captionedGrid(panel, "CampLoad", loadX, {.columns = 2, .count = campLoadCells, .cell = 100},
                    tr("転送", "Transfer"), "ui/hud_glyphs#warp");
  // Centred in the gap beside the chest, the wider grid, which ends at -60. The bag's grid ends at
  // -84.
  arrow(panel, loadX - 22);
  window->acceptSendMaxWeightText = limitLine(panel, footY + 16);
  window->acceptSendMaxBatteryText = limitLine(panel, footY - 16);
  ui::button(panel, "SendButton", {.at = {loadX + 100, footY}, .text = tr("転送する", "Transfer")},
             bind(window, &Window::SendButton));
  // Closing is left to the caller's action, whereas the drone window closes through its own
  // method.
  ui::closeButton(panel, "CloseItemSend", std::move(onClose));
  addAlert(window);
  return window;
}

}  // namespace VYR2
