/*
 * Builds the bag page and the tool page of the menu, and the popup and windows that lie over both.
 * One `PopupManager`, on a canvas of its own, joins them: each slot points to it, and it holds the
 * popup's buttons, the two detail panes and the throw and battery windows. Those two windows must
 * exist before the bag page is built, because that page gives them its `ItemListWindow`. The tool
 * page adds the drone window to the same canvas.
 */
#include "scenes/vyr2/items/item_pages.h"

#include "scenes/vyr2/items/item_look.h"
#include "scenes/vyr2/items/transfer_windows.h"
#include "vyr2/core/default.h"
#include "vyr2/items/popup_manager.h"
#include "vyr2/items/tool_list_window.h"

namespace VYR2 {
namespace {

// `at` is the middle of the grid. Four columns of 120 reach from -440, the page's left edge, to
// 40, which leaves 16 before the detail pane begins at 56.
constexpr ui::GridOptions slots{.at = {-200, 32}, .columns = 4, .count = Default::bagSpace, .cell = 120};
constexpr ui::Box detailPane{{248, -4}, {384, 432}};
constexpr float footY = -188;
// Half the width of the bubble of a slot's buttons, ui/item_popup.
constexpr float popupHalfWidth = 98;

// Serves both `ItemButton` and `ToolButton`, which need the same members: `cell`, `popup`,
// `buttonPos`, `popupAnchor` and `Push`. The slots come back in grid order.
template <class Slot>
std::vector<Ref<Slot>> buildSlots(Object& page, const std::string& name, Ref<PopupManager> popup) {
  std::vector<Ref<Slot>> all;
  for (const Ref<ItemCell>& cell : ui::itemGrid(page, name, slots).cells) {
    Ref<Slot> slot = cell->object().add<Slot>();
    slot->cell = cell;
    slot->popup = popup;
    // The slot is not in `all` yet, so the size of `all` is this slot's index. The flag is set for
    // the last `columns` slots, the bottom row, whose anchor goes 46 above the slot's middle
    // instead of 46 below.
    slot->buttonPos = std::ssize(all) >= slots.count - slots.columns;
    // From the last column the bubble ends where the slot does, short of the description beside it.
    const bool last = std::ssize(all) % slots.columns == slots.columns - 1;
    // In the last column x is 60 - 98 = -38, so a bubble centred there ends at -38 + 98 = 60, the
    // slot's own right edge.
    const float x = last ? slots.cell / 2 - popupHalfWidth : 0;
    slot->popupAnchor = ui::node(cell->object(), "PopupAnchor", {{x, slot->buttonPos ? 46.f : -46.f}, {}});
    cell->button->onClick = bind(slot, &Slot::Push);
    all.push_back(slot);
  }
  return all;
}

void buildPopup(Object& canvas, Ref<PopupManager> manager) {
  // Narrow enough to leave the description clear, from the last column too.
  constexpr Vec2 buttonSize{88, 76};
  // Bubble and buttons are children of one object, so moving or hiding that object takes them all
  // along. Two buttons of 88 make a row of 176, inside the bubble's 196.
  Object& popup = ui::node(canvas, "ItemPopup");
  popup.add<ItemPopup>()->popupManager = manager;
  Object& bubble = ui::image(popup, "Bubble", "ui/item_popup", {{0, -50}, {}})->object();
  Object& row = ui::node(popup, "Buttons", {{0, -50}, {2 * buttonSize.x, buttonSize.y}});
  row.add<Layout>(Layout::Kind::Row);
  manager->popupButton1 = ui::button(row, "popupButton1", {.size = buttonSize, .text = " ", .fontSize = 20});
  manager->popupButton2 = ui::button(row, "popupButton2", {.size = buttonSize, .text = " ", .fontSize = 20});
  manager->popup = popup;
  manager->popupBackground = bubble;
  popup.setActive(false);
}

// The part that the throw and battery windows have in common: heading, portrait, name and held
// count. `Window` must have `itemImage`, `itemNameText` and `itemCountText`. Their contents are
// not set here.
template <class Window>
Ref<Window> buildRowWindow(Object& canvas, std::string name, float height, std::string title, Picture glyph) {
  Object& panel = ui::modalPanel(canvas, std::move(name), {560, height});
  ui::heading(panel, std::move(title), glyph);
  Ref<Window> window = panel.add<Window>();
  // Keeps the item row 140 below the panel's top edge whatever the height: y is 60 in the throw
  // window, 400 high, and 30 in the battery window, 340 high.
  const float y = height / 2 - 140;
  window->itemImage = ui::itemPortrait(panel, {-140, y}, 104);
  window->itemNameText =
      ui::label(panel, {.at = {-72, y + 18}, .fontSize = 24, .align = Align::Left, .bold = true});
  ui::label(panel,
            {.at = {-72, y - 18}, .text = tr("所持", "Held"), .color = ui::teal, .align = Align::Left});
  window->itemCountText = ui::label(panel, {.at = {-16, y - 18}, .align = Align::Left});
  return window;
}

Ref<ThrowWindow> buildThrowWindow(Object& canvas) {
  Ref<ThrowWindow> window = buildRowWindow<ThrowWindow>(
      canvas, "ThrowWindow", 400, tr("いくつすてますか？", "Dump how many?"), "ui/glyphs#bag");
  Object& panel = window->object();
  window->countInputField =
      ui::countPicker(panel, {0, -44}, 400, {"MinusButton", bind(window, &ThrowWindow::MinusButton)},
                      {"PlusButton", bind(window, &ThrowWindow::PlusButton)},
                      {"MAXButton", bind(window, &ThrowWindow::MAXButton)});
  ui::button(panel, "CancelButton", {.at = {-100, -136}, .text = tr("やめる", "Cancel")},
             bind(window, &ThrowWindow::CancelButton));
  ui::button(panel, "ThrowButton", {.at = {100, -136}, .text = tr("すてる", "Dump")},
             bind(window, &ThrowWindow::ThrowButton));
  return window;
}

Ref<BatteryUseWindow> buildBatteryWindow(Object& canvas) {
  using Window = BatteryUseWindow;
  Ref<Window> window = buildRowWindow<Window>(
      canvas, "BatteryUseWindow", 340, tr("どれを充電しますか？", "Charge which?"), "ui/glyphs#battery");
  Object& panel = window->object();
  // Gives back the button's object rather than the button, so that the window can show or hide a
  // target as a whole. The suit's result is dropped, as the window keeps no hold on it.
  const auto target = [&](const char* name, float x, std::string text, Picture glyph,
                          void (Window::*method)()) {
    return Ref<Object>(ui::button(panel, name,
                                  {.at = {x, -100}, .size = {236, 84}, .text = text, .icon = glyph},
                                  bind(window, method))
                           ->object());
  };
  target("ToMe", -120, tr("スーツ", "Suit"), "ui/hud_glyphs#buddy", &Window::ToMe);
  window->buggyButton =
      target("ToBuggy", 120, tr("バギー", "Buggy"), "ui/hud_glyphs#buggy", &Window::ToBuggy);
  // Camp and buggy buttons have the same place, x = 120, so they would cover each other if both
  // were shown.
  window->simpleBaseCampButton = target("ToSimpleBaseCamp", 120, tr("簡易拠点", "Camp"), "ui/hud_glyphs#camp",
                                        &Window::ToSimpleBaseCamp);
  ui::closeButton(panel, "CloseButton", bind(window, &Window::CloseButton));
  return window;
}

void buildBagPage(Object& page, Ref<PopupManager> popup) {
  Ref<ItemListWindow> window = page.add<ItemListWindow>();
  window->popup = popup;
  window->itemButtons = buildSlots<ItemButton>(page, "Bag", popup);
  // Slots and window refer to each other: the window holds the list, and each slot needs the way
  // back.
  for (const Ref<ItemButton>& slot : window->itemButtons) slot->itemListWindow = window;
  window->weightGauge = ui::weightGauge(page, {-268, footY}, 340);
  ui::label(page, {.at = {-56, footY}, .text = tr("枠", "Slots"), .fontSize = 18, .color = ui::teal});
  window->slotCountText = ui::label(page, {.at = {34, footY}, .fontSize = 18, .align = Align::Right});
  popup->itemDetails = ui::itemDetails(page, detailPane);
  // Reads both windows through the manager, so they must already be set there.
  popup->throwWindow->itemListWindow = popup->batteryUseWindow->itemListWindow = window;
}

void buildToolPage(Object& page, Ref<PopupManager> popup) {
  Ref<ToolListWindow> window = page.add<ToolListWindow>();
  window->popup = popup;
  // Goes on the manager's canvas and not on the page, so that it opens over the menu like the
  // other windows.
  window->droneWindow = buildDroneWindow(popup->object());
  window->toolButtons = buildSlots<ToolButton>(page, "Tool", popup);
  for (const Ref<ToolButton>& slot : window->toolButtons) slot->toolListWindow = window;
  ui::label(page, {.at = {slots.at.x, footY},
                   .text = tr("武器と道具は、バッグの枠も重さも使いません",
                              "Weapons and tools take no room in the bag"),
                   .fontSize = 18,
                   .color = ui::teal});
  // A pane of its own, in the same place as the bag's, since each page holds its own children.
  popup->toolDetails = ui::itemDetails(page, detailPane);
}

}  // namespace

// Both pages get the same manager, and so share one popup. The order of the calls matters: the bag
// page uses the windows made just before it.
Ref<PopupManager> buildItemPages(Object& bagPage, Object& toolPage) {
  Object& canvas = overlayCanvas("ItemWindows");
  Ref<PopupManager> popup = canvas.add<PopupManager>();
  buildPopup(canvas, popup);
  popup->throwWindow = buildThrowWindow(canvas);
  popup->batteryUseWindow = buildBatteryWindow(canvas);
  buildBagPage(bagPage, popup);
  buildToolPage(toolPage, popup);
  return popup;
}

}  // namespace VYR2
