/*
 * Builds the upgrade screen around one `kyoka` component on the panel. It has two windows,
 * equipment and weapon, each with a detail pane, two material rows and an upgrade button; the
 * cards that choose what to upgrade hang on the window they belong to. The tabs and the stock of
 * materials hang on the panel itself, so they do not depend on which window is shown. The result
 * popup goes on the canvas. Widgets whose content changes are stored in `kyoka`, and the buttons
 * lead to its methods.
 */
#include "scenes/vyr1/items/upgrade_panel.h"

#include "scenes/kit/item_widgets.h"
#include "scenes/vyr1/items/facility_scene.h"
#include "vyr1/items/upgrades.h"

namespace VYR1 {
namespace {

using Kind = kyoka::Kind;

// The columns span -432 to -32 and -16 to 432, with a gap of 16.
constexpr float leftX = -232, leftWidth = 400, rightX = 208, rightWidth = 448;

// `kind` picks the upgrade track. `color` is used for the glyph, the level blocks and the sparks
// alike.
struct CardLook {
  Kind kind;
  float y;
  Picture glyph;
  Color color;
};

// One block for each step up, so one fewer than the highest level: a highest level of 5 gives
// four, at x = -76, -30, 16 and 62. Needs the card's `button` and `track` to be set.
void buildLevelBlocks(kyoka::Card& card, Color color) {
  for (int step = 0; step < card.track.highestLevel() - 1; ++step) {
    // Blocks are 44 wide and 46 apart. Six would end at 176, level with the level text; the card's
    // own edge is at 200.
    const ui::Box box{{-76 + 46.f * step, -22}, {44, 20}};
    // The dark socket is not stored, only the block over it, so hiding a block leaves its socket
    // in sight.
    ui::image(card.button->object(), "Socket", "ui/level_segment", box, ui::night);
    card.blocks.push_back(
        ui::image(card.button->object(), "Block", "ui/level_segment", box, color)->object());
  }
}

kyoka::Card buildCard(Object& window, const CardLook& look, const ui::Handler& choose) {
  kyoka::Card card{UpgradeTrack(look.kind)};
  card.button =
      ui::button(window, choose.name, {.at = {leftX, look.y}, .size = {leftWidth, 128}}, choose.action);
  Object& face = card.button->object();
  ui::image(face, "Glyph", look.glyph, {{-148, 14}, {52, 52}}, look.color);
  ui::label(face, {.at = {-148, -34}, .text = tr("選択", "Choice"), .fontSize = 16});
  card.button->title = ui::label(
      face,
      {.at = {-98, 22}, .text = card.track.name.get(), .fontSize = 24, .align = Align::Left, .bold = true});
  card.levelText = ui::label(face, {.at = {176, 22}, .fontSize = 24, .align = Align::Right, .bold = true});
  buildLevelBlocks(card, look.color);
  // A child of the window and not of the button, hence placed at the card's own position.
  card.effect = buildSparks(window, {leftX, look.y}, look.color);
  return card;
}

// Only the row's middle is placed on the window; everything inside counts from there, so rows
// differ only in `id` and `y`.
kyoka::MaterialRow buildRow(Object& parent, ItemId id, float y) {
  Object& row = ui::node(parent, "Material", {{rightX, y}, {}});
  ui::image(row, "Image", itemlist::icon(id), {{-172, 0}, {56, 56}});
  ui::label(row, {.at = {-132, 12}, .text = itemlist::of(id).name, .align = Align::Left, .bold = true});
  ui::label(row, {.at = {94, 20}, .text = tr("所持", "Have"), .fontSize = 16, .color = ui::teal});
  ui::label(row, {.at = {170, 20}, .text = tr("必要", "Need"), .fontSize = 16, .color = ui::teal});
  buildFigurePlate(row, {{133, -11}, {140, 36}});
  // The figures share one height. The first and last stand under "Have" at 94 and "Need" at 170,
  // with the slash between them.
  const auto figure = [&](float x, const char* text) {
    return ui::label(row, {.at = {x, -10}, .text = text, .fontSize = 24, .bold = true});
  };
  const Ref<Label> shortage = ui::label(row, {.at = {-132, -16},
                                              .text = tr("素材が足りません", "Material shortage"),
                                              .fontSize = 16,
                                              .color = ui::amber,
                                              .align = Align::Left});
  // Filled by position: the amount held, the slash, the amount needed, then the shortage text as
  // an object that can be switched. Braces evaluate from left to right, so the labels are also
  // created in this order.
  return {id, figure(94, ""), figure(134, "/"), figure(170, ""), shortage->object()};
}

// Ore is the first material of both windows; `second` is the one that differs.
kyoka::Window buildWindow(Object& panel, const std::string& name, const std::string& title, ItemId second,
                          const ui::Handler& upgrade) {
  Object& root = ui::node(panel, name);
  ui::well(root, "detail", {{rightX, 44}, {rightWidth, 392}});
  ui::label(
      root,
      {.at = {rightX + 200, 204}, .text = title, .fontSize = 18, .color = ui::teal, .align = Align::Right});
  // Groups the level, the rule, the rows and the upgrade button, so that they can be switched off
  // together while the title and description, which hang on `root`, stay.
  Object& state = ui::node(root, "stateObjects");
  ui::solid(state, "Rule", {{rightX, 26}, {rightWidth - 48, 1}}, ui::teal.withAlpha(0.35f));
  ui::button(state, upgrade.name,
             {.at = {rightX, -196},
              .size = {rightWidth, 84},
              .text = tr("強化", "Upgrade"),
              .icon = "ui/hud_glyphs#upgrade",
              .fontSize = 26},
             upgrade.action);
  // `tab` is not set here; `buildUpgradePanel` fills it afterwards.
  return {
      .root = root,
      .CT = ui::label(root, {.at = {rightX - 200, 204}, .fontSize = 28, .align = Align::Left, .bold = true}),
      .t1 = ui::label(root, {.at = {rightX, 140},
                             .size = {400, 66},
                             .color = ui::teal,
                             .align = Align::Left,
                             .vertical = Label::Vertical::Top}),
      .CLV = ui::label(state, {.at = {rightX, 66}, .fontSize = 30, .color = ui::mint, .bold = true}),
      .rows = {buildRow(state, ItemId::Ore, -20), buildRow(state, second, -98)},
      .stateObjects = state};
}

// `side` is -1 for the left half and 1 for the right: x = -232 - 100 = -332 or -232 + 100 = -132.
// At 200 wide, the two fill the column.
Ref<Button> buildTab(Object& panel, float side, const std::string& text, const ui::Handler& open) {
  const ui::ButtonOptions look{
      .at = {leftX + side * leftWidth / 4, 200}, .size = {leftWidth / 2, 80}, .text = text, .fontSize = 20};
  const Ref<Button> tab = ui::button(panel, open.name, look, open.action);
  tab->title->style.lineSpacing = 1.2f;
  return tab;
}

void buildHoldings(Object& panel, kyoka& rules) {
  Object& well = ui::well(panel, "Holdings", {{leftX, -176}, {leftWidth, 124}});
  ui::label(well, {.at = {-178, 36},
                   .text = tr("所持", "Have"),
                   .fontSize = 18,
                   .color = ui::teal,
                   .align = Align::Left});
  float x = -154;
  // The three materials that the rows of both windows use between them. A new material in a row
  // needs an entry here as well, and the step of 122 fits three across the well.
  for (const ItemId id : {ItemId::Ore, ItemId::Fiber, ItemId::Stone}) {
    ui::image(well, "Image", itemlist::icon(id), {{x, -14}, {52, 52}});
    rules.holdings[id] =
        ui::label(well, {.at = {x + 32, -14}, .fontSize = 22, .align = Align::Left, .bold = true});
    x += 122;
  }
}

void buildResult(Object& canvas, Ref<kyoka> rules) {
  rules->guard = buildTapGuard(canvas);
  Object& window = ui::resultPopup(canvas, "popupWindow", {640, 440});
  rules->popupWindow = window;
  // The heading starts empty and is kept, since the same popup serves every kind of upgrade.
  rules->kindText = ui::heading(window, "", "ui/hud_glyphs#upgrade");
  ui::image(window, "Rays", "ui/rays", {{96, 74}, {200, 200}}, ui::mint.withAlpha(0.4f));
  ui::label(window, {.at = {-150, 66}, .text = "LV", .fontSize = 24, .color = ui::teal, .bold = true});
  rules->levelBefore = ui::label(window, {.at = {-96, 74}, .fontSize = 48, .color = ui::teal, .bold = true});
  ui::image(window, "Arrow", "ui/hud_glyphs#right", {{-14, 74}, {36, 36}}, ui::teal);
  rules->levelAfter = ui::label(window, {.at = {96, 74}, .fontSize = 72, .bold = true, .shadow = true});
  rules->desc = ui::label(window, {.at = {0, -62}, .size = {580, 84}});
  ui::button(window, "closePopup", {.at = {0, -158}, .text = tr("とじる", "Close")},
             bind(rules, &kyoka::closePopup));
}

}  // namespace

void buildUpgradePanel(Object& panel, Object& canvas) {
  const Ref<kyoka> rules = panel.add<kyoka>();
  // References into `rules`, so the assignments below fill the component's own fields.
  kyoka::Window& equipment = rules->soubiWindow;
  kyoka::Window& weapon = rules->weponWindow;
  equipment = buildWindow(panel, "soubiWindow", tr("装備強化", "Upgrade equipment"), ItemId::Fiber,
                          {"KYOKA", bind(rules, &kyoka::KYOKA)});
  weapon = buildWindow(panel, "weponWindow", tr("武器強化", "Upgrade weapon"), ItemId::Stone,
                       {"weponKyoka", bind(rules, &kyoka::weponKyoka)});
  // Has to come after `buildWindow`: assigning its result replaces the whole struct and would wipe
  // a tab set earlier.
  equipment.tab = buildTab(panel, -1, tr("装備\n強化", "Upgrade\nequipment"),
                           {"pushSoubi", bind(rules, &kyoka::pushSoubi)});
  weapon.tab =
      buildTab(panel, 1, tr("武器\n強化", "Upgrade\nweapon"), {"pushWepon", bind(rules, &kyoka::pushWepon)});
  // The cards need the roots of both windows, so these must be built first. The two equipment
  // cards are 128 high at 88 and -42, which leaves 2 between them. The knife card, alone in its
  // window, calls `pushWepon`, the same method as the weapon tab.
  rules->cards = {buildCard(*equipment.root, {Kind::battery, 88, "ui/glyphs#battery", ui::mint},
                            {"pushB", bind(rules, &kyoka::pushB)}),
                  buildCard(*equipment.root, {Kind::life, -42, "ui/glyphs#life", ui::pink},
                            {"pushL", bind(rules, &kyoka::pushL)}),
                  buildCard(*weapon.root, {Kind::knife, 88, "ui/hud_glyphs#knife", ui::amber},
                            {"Knife", bind(rules, &kyoka::pushWepon)})};
  buildHoldings(panel, *rules);
  buildResult(canvas, rules);
}

}  // namespace VYR1
