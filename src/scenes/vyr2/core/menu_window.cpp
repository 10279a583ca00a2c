/*
 * Builds the menu window, its header and its four tabbed pages, and gives back the MenuManager
 * that runs them. Each tab adds a button and an empty page to the manager's list, and a builder
 * for that page then fills it. The Hud must already have its canvas, survival and game, since all
 * three are used here.
 */
#include "scenes/vyr2/core/menu_window.h"

#include "scenes/vyr2/core/hud_layout.h"
#include "scenes/vyr2/core/settings_page.h"
#include "scenes/vyr2/core/status_page.h"
#include "scenes/vyr2/items/item_pages.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/core/survival.h"

namespace VYR2 {

namespace {

constexpr Vec2 windowSize{920, 560};
// Reaches from y -262 to 178 in a window that spans -280 to 280. The tabs, 72 high around headerY,
// start at 192, which leaves 14 between them and the page.
constexpr ui::Box pageBox{{0, -42}, {880, 440}};
constexpr float headerY = 228;

void addMenuButton(Object& parent, Ref<MenuManager> menu, std::string text, Picture glyph) {
  // fromTopLeft counts from the middle of the screen, so the two buttons made here coincide only
  // while the HUD's canvas and the window are both centred there.
  ui::button(parent, "MenuButtonTap", {fromTopLeft(1076, 58), {84, 84}, std::move(text), glyph},
             bind(menu, &MenuManager::MenuButtonTap));
}

// Gives the tab's page.
Object& addTab(Ref<MenuManager> menu, Object& row, const std::string& name, std::string text, Picture glyph) {
  // Square at first, which puts the glyph above the text; the menu sets the width.
  const auto button =
      ui::button(row, name + "Tab", {{}, {104, 72}, std::move(text), glyph},
                 bind(menu, &MenuManager::MenuTabButtonTap, static_cast<int>(menu->menuButtons.size())));
  Object& page = ui::node(*menu->menuWindow, name + "Page", pageBox);
  // The button's number was read from the list's size before this push, so it equals the entry's
  // index: 0 for Bag, 1 for Tool, 2 for Status and 3 for Settings. Adding tabs in another order
  // renumbers them, and MenuManager::bagTab has to agree.
  menu->menuButtons.push_back({button, page});
  return page;
}

Ref<Label> addPlayTime(Object& window) {
  ui::image(window, "Clock", hudGlyph("clock"), {{290, headerY}, {26, 26}}, ui::teal);
  return ui::label(window,
                   {.at = {312, headerY}, .fontSize = 22, .align = Align::Left, .name = "playTimeText"});
}

}  // namespace

Ref<MenuManager> buildMenu(const Hud& hud) {
  Object& canvas = ui::windowCanvas("Menu", ui::depth::window);
  const auto menu = canvas.add<MenuManager>();
  Object& window = ui::modalPanel(canvas, "menuWindow", windowSize);
  menu->menuWindow = window;
  addMenuButton(*hud.canvas, menu, tr("メニュー", "Menu"), "ui/glyphs#menu");
  // The open window covers that button, so it brings one of its own for the same place.
  addMenuButton(window, menu, tr("とじる", "Close"), "ui/glyphs#close");
  hud.survival->playTimeText = addPlayTime(window);

  // Spans x -440 to 160, so it starts flush with the page's left edge and ends short of the clock,
  // whose picture begins at 277.
  Object& tabs = ui::node(window, "Tabs", {{-140, headerY}, {600, 72}});
  tabs.add<Layout>(Layout::Kind::Row, 2);
  Object& bag = addTab(menu, tabs, "Bag", "BAG", "ui/glyphs#bag");
  Object& tools = addTab(menu, tabs, "Tool", "TOOL", hudGlyph("tools"));
  menu->popup = buildItemPages(bag, tools);
  buildStatusPage(addTab(menu, tabs, "Status", tr("ステータス", "Status"), hudGlyph("status")), menu);
  buildSettingsPage(addTab(menu, tabs, "Settings", tr("設定", "Settings"), hudGlyph("gear")), canvas,
                    hud.game->dialogWindow);
  // Comes last, when all four entries are in menuButtons.
  menu->selectTab(MenuManager::bagTab);
  return menu;
}

}  // namespace VYR2
