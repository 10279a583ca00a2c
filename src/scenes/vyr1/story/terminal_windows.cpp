/*
 * Builds three windows on one canvas, all driven by a single tanmatu component that holds
 * references to their parts. The record window and the own terminal open by growing: a panel of no
 * height clips contents that are laid out at full size from the start, and a shield over them
 * holds off taps meanwhile. The reward window is a plain modal panel.
 */
#include "scenes/vyr1/story/terminal_windows.h"

#include "platform/input/input.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/story/terminal_tabs.h"
#include "vyr1/story/own_terminal.h"
#include "vyr1/story/terminal.h"

namespace VYR1 {
namespace {

constexpr int depth = ui::depth::window + 5;

// It starts with no height, and takes no taps: its backdrop does.
Object& growingPanel(Object& backdrop, const std::string& name, float width) {
  return ui::image(backdrop, name, "ui/panel", {{}, {width, 0}})->object();
}

// What a growing panel holds, `size` on the screen: shown as far as the panel has grown, and held off taps by
// `cover` until it is open, since the window's buttons act only then.
Object& growingContents(Object& panel, Vec2 size, Ref<Object>& cover) {
  // Cuts the contents to the panel, so they are uncovered as its height grows rather than
  // stretched with it.
  panel.add<Clip>();
  Object& contents = ui::node(panel, "Contents", {{}, size});
  // Cancels the panel's scale, so the contents are laid out in screen pixels. The panel must
  // therefore have its final scale before this function is called.
  contents.localScale = {1 / panel.localScale.x, 1 / panel.localScale.y};
  // Made after the contents, so it lies over them and over the buttons put into them later. It has
  // no scale of its own, so its size is converted instead: in a panel scaled by 1.4, a width of
  // 900 becomes about 643, which shows as 900.
  Object& shield =
      ui::node(panel, "Opening", {{}, {size.x * contents.localScale.x, size.y * contents.localScale.y}});
  shield.add<Control>();
  cover = shield;
  return contents;
}

void buildRecordWindow(Ref<tanmatu> terminal) {
  constexpr Vec2 size{900, 560};
  // The component counts the panel's height up to recordHeight; this scale makes that full height
  // come to 560 on the screen. The width is divided by it below, to come out at 900.
  constexpr float scale = size.y / tanmatu::recordHeight;
  Object& back = ui::dimmer(terminal->object());
  terminal->back = back;
  terminal->obj = growingPanel(back, "tanmatu", size.x / scale);
  // Has to come before growingContents, which reads it.
  terminal->obj->localScale = {scale, scale};
  Object& contents = growingContents(*terminal->obj, size, terminal->recordOpening);
  terminal->t1 = ui::label(contents, {.at = {-14, 232},
                                      .size = {700, 44},
                                      .fontSize = 26,
                                      .color = ui::mint,
                                      .align = Align::Left,
                                      .bold = true,
                                      .name = "t1"});
  terminal->t2 = ui::label(
      contents, {.at = {0, 6}, .size = {780, 340}, .fontSize = 24, .align = Align::Left, .name = "t2"});
  terminal->t2->style.lineSpacing = 1.9f;

  // The icon, rule, close button and page buttons hang from one node, so they can be shown or
  // hidden together, apart from the two texts.
  Object& buttons = ui::node(contents, "btn", {{}, size});
  terminal->btn = buttons;
  ui::image(buttons, "Icon", "ui/hud_glyphs#device", {{-396, 232}, {32, 32}}, ui::teal);
  ui::solid(buttons, "Rule", {{0, 190}, {840, 1}}, ui::teal.withAlpha(0.5f));
  ui::closeButton(buttons, "closeRecord", bind(terminal, &tanmatu::close));
  const auto pageButton = [&](const char* name, float x, const char* glyph, void (tanmatu::*handler)()) {
    return &ui::button(buttons, name, {.at = {x, -220}, .size = {140, 72}, .icon = glyph},
                       bind(terminal, handler))
                ->object();
  };
  // Kept as objects rather than buttons, so that either can be switched off by itself.
  terminal->btn1 = pageButton("backBtn", -350, "ui/hud_glyphs#left", &tanmatu::backBtn);
  terminal->btn2 = pageButton("next", 350, "ui/hud_glyphs#right", &tanmatu::next);
  // Done last, once everything inside is built and referenced.
  back.setActive(false);
}

// Its panel needs no scale, since its full height is selfHeight itself. Three references go to
// nested objects: selfobj3 is the backdrop, selfobj the panel that grows, selfobj2 what it holds.
void buildOwnTerminal(Ref<tanmatu> terminal) {
  constexpr Vec2 size{1000, tanmatu::selfHeight};
  terminal->selfobj3 = ui::solid(terminal->object(), "selfwindow", {{}, Screen::size}, {0, 0, 0, 0});
  Object& backdrop = terminal->selfobj3->object();
  // The backdrop is fully transparent, so the scene stays undimmed, yet it spans the screen and
  // keeps taps from what lies behind.
  backdrop.add<Control>();
  terminal->selfobj = growingPanel(backdrop, "Panel", size.x);
  Object& contents = growingContents(*terminal->selfobj, size, terminal->selfOpening);
  terminal->selfobj2 = contents;
  // Must exist before the tabs are built, as their buttons are bound to it and their lists stored
  // in it. On the backdrop, it is switched on and off with the window.
  terminal->selfwindow = backdrop.add<tanmatuSelf>();
  ui::heading(contents, tr("端末", "Terminal"), "ui/hud_glyphs#device");
  ui::closeButton(contents, "selfClose", bind(terminal, &tanmatu::selfClose));
  buildTerminalTabs(contents, terminal->selfwindow);
  backdrop.setActive(false);
}

void buildRewardWindow(Ref<tanmatu> terminal) {
  Object& window = ui::modalPanel(terminal->object(), "rewardWindow", {560, 400});
  terminal->rewardWindow = window;
  ui::heading(window, tr("報酬受取", "Get a reward"), "ui/hud_glyphs#gift");
  ui::closeButton(window, "rewardWindowClose", bind(terminal, &tanmatu::rewardWindowClose));
  terminal->goalTitle = ui::label(
      window, {.at = {0, 92}, .size = {500, 36}, .fontSize = 22, .color = ui::teal, .name = "goalTitle"});
  Object& well = ui::well(window, "Rewards", {{0, -8}, {467, 148}});
  terminal->rewardText = ui::label(well, {.size = {430, 124}, .fontSize = 24, .name = "rewardText"});

  Object& buttons = ui::node(window, "Buttons", {{0, -136}, {tanmatu::fullButtonWidth, 72}});
  // The gap is what two half buttons leave of the full width, so both together end flush with a
  // single full one. With widths of 460 and 220, say, it would be 20.
  buttons.add<Layout>(Layout::Kind::Row, tanmatu::fullButtonWidth - 2 * tanmatu::halfButtonWidth);
  // The buttons get no size here; the row is laid out for two halves or one full width.
  terminal->chestbtn = ui::button(buttons, "sendChestBtn", {.text = tr("倉庫に送る", "Add to CHEST")},
                                  bind(terminal, &tanmatu::sendRewardToChestBtn));
  terminal->bagbtn = ui::button(buttons, "sendBagBtn", {.text = tr("BAGに入れる", "Add to BAG")},
                                bind(terminal, &tanmatu::sendRewardToBagBtn));
}

}  // namespace

// All three builders get the same component, whose canvas is the parent of their windows. Windows
// added later lie in front, so the reward window comes last, over the own terminal.
void buildTerminals() {
  const auto terminal = ui::windowCanvas("tanmatuWindow", depth).add<tanmatu>();
  buildRecordWindow(terminal);
  buildOwnTerminal(terminal);
  buildRewardWindow(terminal);
}

}  // namespace VYR1
