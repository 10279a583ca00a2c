/*
 * Fills a panel with the upgrade screen: a tab button and a detail pane for each mode, a strip of
 * owned items, and a result popup on an overlay canvas. The controller goes onto the panel first,
 * because the buttons are bound to it and the builders store their labels and objects in its
 * fields. The builders write the fixed texts and pictures, while levels, counts and descriptions
 * stay as empty labels within the controller's reach. Tabs, panes and emblems share one index, the
 * number of the mode.
 */
#include "scenes/vyr2/items/facilities.h"
#include "scenes/vyr2/items/item_look.h"
#include "vyr2/items/upgrade.h"

namespace VYR2 {
namespace {

using Upgrades = UpgradeController;
using Mode = Upgrades::Mode;

// Centre and size. The pane spans x from -208 to 440, which leaves a gap of 12 beside the tabs,
// whose right edge is at -220.
constexpr ui::Box paneBox{{116, 36}, {648, 408}};
// Lamp `i` stands at x = -140 + 68 * i, so the fifth would be at 132.
constexpr float gaugeLeft = -140, gaugeY = 96, gaugeStep = 68;

struct Emblem {
  const char* glyph;
  Color color;
};

// In the order of `Mode`.
constexpr Emblem emblems[] = {{"ui/glyphs#life", ui::pink},
                              {"ui/glyphs#battery", ui::mint},
                              {"ui/hud_glyphs#knife", ui::pale},
                              {"ui/hud_glyphs#buggy", ui::amber}};

// A row of lamps, one for each level, over their unlit sockets.
std::vector<Ref<Object>> buildLevelGauge(Object& pane, int levels, Color color) {
  const auto lamp = [&](Object& parent, Vec2 at, Color tint) {
    ui::image(parent, "Lamp", "ui/glyphs#goal", {at, {40, 40}}, tint);
  };
  // A link fills the space between two lamps: it is 68 - 36 = 32 long where the gap is 28, so each
  // end tucks 2 under a lamp. After the last lamp its width is 0, which keeps the child but shows
  // nothing.
  const auto link = [&](Object& parent, Vec2 at, Color tint, bool last) {
    ui::solid(parent, "Link", {at + Vec2{gaugeStep / 2, 0}, {last ? 0 : gaugeStep - 36, 3}}, tint);
  };
  std::vector<Ref<Object>> segments;
  for (int i = 0; i < levels; ++i) {
    const Vec2 at{gaugeLeft + i * gaugeStep, gaugeY};
    // The dim link and lamp are children of the pane, not of the segment, so they stay in view as
    // the socket when the segment is hidden.
    link(pane, at, ui::teal.withAlpha(0.25f), i == levels - 1);
    lamp(pane, at, ui::teal.withAlpha(0.25f));
    // The coloured link and lamp share one node at the same spot, which lets a whole level be
    // switched as a single object. The list returned is in order of level, and empty when `levels`
    // is 0.
    Object& segment = ui::node(pane, "Segment", {at, {}});
    link(segment, {}, color, i == levels - 1);
    lamp(segment, {}, color);
    segments.push_back(segment);
  }
  return segments;
}

// The icon and name are fixed for good here. The error text is handed back as an object, to be
// switched on and off, and the count as a label, to be written.
Upgrades::CostRow buildCostRow(Object& pane, ItemList kind, float y) {
  Object& row = ui::well(pane, "Cost", {{-112, y}, {392, 68}});
  ui::image(row, "Icon", iconOf(kind), {{-158, 0}, {50, 50}});
  ui::label(row, {.at = {-124, 0}, .text = ItemManager::GetItemDataBase(kind).name(), .align = Align::Left});
  return {
      .row = row,
      .errorText =
          ui::label(
              row, {.at = {0, 0}, .text = tr("足りません", "Not enough"), .fontSize = 17, .color = ui::amber})
              ->object(),
      .countText = ui::label(row, {.at = {178, 0}, .fontSize = 24, .align = Align::Right, .bold = true})};
}

void buildPane(Object& panel, Ref<Upgrades> screen, const Upgrade& upgrade, Upgrades::Pane& parts) {
  // The mode is used as an index without a check, so a new mode needs its own entry in `emblems`,
  // at the matching place.
  const Emblem& emblem = emblems[static_cast<int>(upgrade.mode)];
  Object& pane = ui::well(panel, std::string(enumName(upgrade.mode)) + "Detail", paneBox);
  parts.detail = pane;
  Ref<Image> icon = ui::itemPortrait(pane, {-240, 122}, 124);
  icon->picture = emblem.glyph;
  icon->color = emblem.color;
  ui::label(
      pane,
      {.at = {-160, 152}, .text = upgrade.name.get(), .fontSize = 28, .align = Align::Left, .bold = true});
  parts.levelText = ui::label(
      pane, {.at = {292, 152}, .fontSize = 28, .color = emblem.color, .align = Align::Right, .bold = true});
  parts.levelGuageList = buildLevelGauge(pane, upgrade.maxLevel(), emblem.color);
  ui::solid(pane, "Rule", {{0, 44}, {604, 1}}, ui::teal.withAlpha(0.35f));
  parts.detail_Text = ui::label(pane, {.at = {0, 2}, .size = {604, 60}, .fontSize = 22, .color = ui::teal});

  // The rows take their kinds from the first cost, so an upgrade must have at least one. `front()`
  // on an empty list is undefined.
  const Upgrade::Cost& cost = upgrade.costs.front();
  for (size_t i = 0; i < cost.size(); ++i) {
    // The last row always stands at -152 and earlier ones stack upwards, 68 apart, which is just
    // their height. With two costs the first is at -152 + 68 = -84 and the second at -152. The
    // unsigned subtraction cannot wrap, as `i` stays below the size.
    parts.costRows.push_back(buildCostRow(pane, cost[i].itemList, -152.f + 68.f * (cost.size() - 1 - i)));
  }
  parts.detail_levelText = ui::label(pane, {.at = {200, -88}, .fontSize = 22, .bold = true});
  parts.upgradeButton = ui::button(pane, "UpgradeButtonPush",
                                   {.at = {200, -150},
                                    .size = {212, 76},
                                    .text = tr("強化する", "Upgrade"),
                                    .icon = "ui/hud_glyphs#upgrade"},
                                   bind(screen, &Upgrades::UpgradeButtonPush))
                            ->object();
}

void buildStock(Object& panel, Upgrades& screen) {
  // Takes its x and width from the pane, so the two stay in line. Its top edge, -204 + 36 = -168,
  // meets the bottom of the pane, 36 - 204.
  Object& strip = ui::well(panel, "HaveItems", {{paneBox.at.x, -204}, {paneBox.size.x, 72}});
  ui::label(strip, {.at = {-272, 0}, .text = tr("所持", "Owned"), .color = ui::teal});
  float x = -184;
  for (ItemList kind : {ItemList::Yarn, ItemList::Mine, ItemList::Stone, ItemList::Shell}) {
    ui::image(strip, "Icon", iconOf(kind), {{x, 0}, {46, 46}});
    // Each label is stored with its kind, so a count can be matched to it without relying on the
    // order of this list.
    screen.haveItemTexts.emplace_back(
        kind, ui::label(strip, {.at = {x + 32, 0}, .fontSize = 22, .align = Align::Left}));
    x += 132;
  }
}

// The popup is no child of the panel, so hiding the panel does not hide it. The controller is the
// link between them.
void buildResult(Ref<Upgrades> screen) {
  Object& popup = ui::resultPopup(overlayCanvas("UpgradeResult"), "Popup", {620, 440});
  screen->popup = popup;
  ui::heading(popup, tr("強化完了", "Upgraded"), "ui/hud_glyphs#upgrade");
  prizeImage(popup, {-160, 48}, "ui/hud_glyphs#upgrade", ui::pink)->color = ui::pale;
  screen->popup_kindText =
      ui::label(popup, {.at = {-40, 84}, .fontSize = 28, .align = Align::Left, .bold = true});
  ui::label(popup, {.at = {-40, 24}, .text = "Lv", .fontSize = 24, .color = ui::teal, .align = Align::Left});
  screen->popup_levelText_before = ui::label(popup, {.at = {20, 26}, .fontSize = 36, .color = ui::teal});
  ui::image(popup, "Arrow", "ui/hud_glyphs#right", {{66, 25}, {28, 28}}, ui::pale);
  screen->popup_levelText_after = ui::label(
      popup, {.at = {98, 26}, .fontSize = 44, .color = ui::pink, .align = Align::Left, .bold = true});
  screen->popup_expText = ui::label(popup, {.at = {0, -76}, .size = {560, 70}, .color = ui::teal});
  ui::button(popup, "ClosePopup", {.at = {0, -160}, .text = tr("とじる", "Close")},
             bind(screen, &Upgrades::ClosePopup));
}

}  // namespace

void buildUpgrade(Object& panel) {
  Ref<Upgrades> screen = panel.add<Upgrades>();
  screen->button_defaultTextColor = Color::bytes(97, 157, 168);
  screen->button_forcusTextColor = Color::bytes(131, 232, 250);
  screen->detail_defaultTextColor = enoughColour;
  screen->detail_erroroTextColor = shortColour;
  for (Mode mode : enumValues<Mode>()) {
    const int index = static_cast<int>(mode);
    // A reference, not a copy: buildPane has to fill the controller's own entry.
    Upgrades::Pane& pane = screen->panes[index];
    // The tabs are 120 high and 120 apart, so they touch: 180, 60, -60 and -180. Together they
    // reach from 240 to -240, the same height as the pane with the stock strip below it. One
    // handler serves them all and is told the mode through the binding.
    pane.button = ui::button(panel, std::string(enumName(mode)) + "ButtonPush",
                             {.at = {-330, 180.f - 120 * index},
                              .size = {220, 120},
                              .text = Upgrade::of(mode).name.get(),
                              .icon = emblems[index].glyph},
                             bind(screen, &Upgrades::TabButtonPush, mode));
    // The panes are all built in advance in the same box, one over another.
    buildPane(panel, screen, Upgrade::of(mode), pane);
  }
  buildStock(panel, *screen);
  buildResult(screen);
}

}  // namespace VYR2
