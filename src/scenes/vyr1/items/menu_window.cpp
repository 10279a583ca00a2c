/*
 * Assembles the menu around one `itembtn`, which receives the window, the bag, the tab buttons and
 * the pages as they are built. The `Inventory` in turn receives the weight gauge, the details pane
 * and both grids of cells, so that menu and bag share the same widgets. The popups are built
 * before the cells, since each cell keeps a reference to the popup it opens. The first tab is
 * chosen at the very end, and the status page is handed back for the caller to fill.
 */
#include "scenes/vyr1/items/menu_window.h"

#include "common/language.h"
#include "scenes/kit/item_widgets.h"
#include "scenes/shell/option_page.h"
#include "scenes/vyr1/items/item_hud.h"
#include "scenes/vyr1/items/item_popups.h"
#include "vyr1/items/item_menu.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/menu_cells.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr Vec2 windowSize{920, 560};
// Spans -262 to 178 in height, which leaves 16 below the tabs, whose row ends at 230 - 36 = 194.
constexpr ui::Box pageBox{{0, -42}, menuPageSize};
// Four columns of 116 make 464, so the grid runs from -440, the page's left edge, to 24. The
// details pane begins at 238 - 202 = 36.
constexpr ui::GridOptions gridOptions{
    .at = {-208, 36}, .columns = 4, .count = mainstatus::bagCells, .cell = 116};

// The window covers the meters, so it repeats them beside the food and the packs.
class VitalEcho : public Component {
 public:
  // Keeps references, not copies, so both numbers must outlive the component; a temporary would
  // dangle.
  VitalEcho(const int& value, const int& maximum) : value_(value), maximum_(maximum) {}

  Ref<Slider> bar;
  Ref<Label> text;

  // Refreshes at once, so that the window does not open with old figures. `bar` and `text` must be
  // set by then.
  void onEnable() override { update(); }
  void update() override {
    // The maximum goes first, so that the value is set against the current range.
    bar->maxValue = static_cast<float>(maximum_);
    bar->setValue(static_cast<float>(value_));
    text->text = std::to_string(value_) + " / " + std::to_string(maximum_);
  }

 private:
  const int& value_;
  const int& maximum_;
};

// Called once for the HUD and once for the window, with one `look` for both. The left edge, 507 -
// 42 = 465, lies just outside the window's, at 460.
Ref<Button> buildMenuButton(Object& parent, Ref<itembtn> menu) {
  const ui::ButtonOptions look{.at = {507, 262},
                               .size = {84, 84},
                               .text = tr("メニュー", "MENU"),
                               .icon = "ui/glyphs#menu",
                               .fontSize = 16};
  return ui::button(parent, "menubtn", look, bind(menu, &itembtn::itemlistshow));
}

void buildTabs(Object& window, Ref<itembtn> menu) {
  const std::string titles[] = {tr("バッグ", "Bag"), tr("道具", "Tools"), tr("状態", "Status"),
                                tr("設定", "Settings")};
  Object& row = ui::node(window, "Tabs", {{30, 230}, {480, 72}});
  row.add<Layout>(Layout::Kind::Row);
  for (int i = 0; i < std::ssize(titles); ++i) {
    // `i` is at once the title's index, the place in `menuBtn` and the value of `Tab`, so the
    // titles must stay in the order of that enum.
    menu->menuBtn.push_back(ui::button(row, "act" + std::to_string(i), {.text = titles[i], .fontSize = 20},
                                       bind(menu, &itembtn::act, itembtn::Tab(i))));
  }
}

// `Cell` needs `no`, `bag`, `pop` and `useset`. `no` is the cell's index in the grid, by which one
// handler can serve them all.
template <class Cell>
ItemGrid buildCells(Object& page, const std::string& name, Ref<Inventory> bag, Ref<itemlistpopbtn> pop) {
  const ItemGrid grid = ui::itemGrid(page, name, gridOptions);
  for (int i = 0; i < std::ssize(grid.cells); ++i) {
    const Ref<Cell> cell = grid.cells[i]->object().template add<Cell>();
    cell->no = i;
    cell->bag = bag;
    cell->pop = pop;
    grid.cells[i]->button->onClick = bind(cell, &Cell::useset);
  }
  return grid;
}

void buildVital(Object& well, float y, Picture glyph, Color color, const int& value, const int& maximum) {
  ui::image(well, "Glyph", glyph, {{-168, y}, {26, 26}}, color);
  // Each call adds another echo to the same well, one for each pair of gauge and text.
  const Ref<VitalEcho> echo = well.add<VitalEcho>(value, maximum);
  echo->bar = ui::gauge(well, "Bar", {{-36, y}, {224, 20}}, color);
  echo->text = ui::label(well, {.at = {182, y}, .fontSize = 18, .align = Align::Right});
}

void buildItemFrame(Object& frame, Inventory& bag) {
  bag.slider = ui::weightGauge(frame, {-208, -176}, 450);
  bag.details = ui::itemDetails(frame, {{238, 60}, {404, 300}});
  Object& vitals = ui::well(frame, "Vitals", {{238, -148}, {404, 112}});
  buildVital(vitals, 20, "ui/glyphs#life", ui::pink, HP::hp, HP::maxHP);
  buildVital(vitals, -20, "ui/glyphs#battery", ui::mint, battery::Battery, battery::maxbattery);
}

}  // namespace

Object& buildMenuWindow(Object& hud, Ref<Inventory> bag, Ref<move> player, Ref<cameramove> camera) {
  Object& canvas = ui::windowCanvas("MainCanvas", ui::depth::window);
  const Ref<itembtn> menu = canvas.add<itembtn>();
  Object& window = ui::modalPanel(canvas, "menu", windowSize);
  menu->itemwin = window;
  menu->bag = bag;
  ui::heading(window, tr("メニュー", "MENU"), "ui/glyphs#menu");
  ui::closeButton(window, "close", bind(menu, &itembtn::close));
  buildTabs(window, menu);
  // The window dims the button of the HUD, so it has a twin of its own in the same place.
  buildMenuButton(hud, menu);
  buildMenuButton(window, menu)->selected = true;

  // All five pages share one box. `itemmenu1` holds the gauge and panes around the space where the
  // grids of `main` and `other` lie, so either grid fits the same frame.
  menu->itemmenu1 = ui::node(window, "itemmenu1", pageBox);
  menu->itemmenu2 = ui::node(window, "itemmenu2", pageBox);
  menu->itemmenu3 = ui::node(window, "itemmenu3", pageBox);
  menu->main = ui::node(window, "main", pageBox);
  menu->other = ui::node(window, "other", pageBox);
  buildItemFrame(*menu->itemmenu1, *bag);
  buildOptionPage(*menu->itemmenu3, {}, player, camera);

  const Ref<itemlistpopbtn> pop = buildItemPopups(canvas, *menu);
  bag->mainbtn = buildCells<mainitembtn>(*menu->main, "Bag", bag, pop);
  bag->otherbtn = buildCells<otheritembtn>(*menu->other, "Tool", bag, pop);
  // Comes last, once the buttons, pages and cells that a tab may touch exist.
  menu->showTab(itembtn::Tab::Bag);
  return *menu->itemmenu2;
}

}  // namespace VYR1
