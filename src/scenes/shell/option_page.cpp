/*
 * Builds the options page and its dialogs, and binds their controls to one `menusetting`. The page
 * also gets references to the sliders, labels and windows that it works with later. `save_move`
 * must be set before the parts are built, since they read it to decide whether to offer the way
 * out of the game. The question and credits windows stand on canvases of their own at dialog
 * depth, not under the page's root.
 */
#include "scenes/shell/option_page.h"

#include "common/links.h"
#include "platform/io/content.h"
#include "scenes/kit/question_window.h"
#include "scenes/kit/volume_row.h"
#include "shell/option_page.h"

namespace {

using Page = Ref<menusetting>;

// The middle of the rows. Being 640 wide, they span -416 to 224 and leave room at the right for
// the reset button.
constexpr float rowsX = -96;

void buildVolumes(Object& root, Page page) {
  const ui::VolumeRow music =
      ui::volumeRow(root, "bgm", {rowsX, 150}, tr("音楽", "Music"), "ui/hud_glyphs#music");
  const ui::VolumeRow effects =
      ui::volumeRow(root, "se", {rowsX, 68}, tr("効果音", "Effects"), "ui/hud_glyphs#speaker");
  page->bgmSlider = music.slider;
  page->seSlider = effects.slider;
  // A change of either slider calls the same handler.
  music.slider->onChange = effects.slider->onChange = bind(page, &menusetting::setVolume);
  music.minus->onClick = bind(page, &menusetting::bgmMinusBtn);
  music.plus->onClick = bind(page, &menusetting::bgmPlusBtn);
  effects.minus->onClick = bind(page, &menusetting::seMinusBtn);
  effects.plus->onClick = bind(page, &menusetting::sePlusBtn);
  // Halfway between the two rows, at (150 + 68) / 2 = 109, as it resets both. Its left edge is at
  // 250, 26 beyond the rows.
  ui::button(root, "volumeResetBtn", {.at = {334, 109}, .size = {168, 72}, .text = tr("リセット", "Reset")},
             bind(page, &menusetting::volumeResetBtn));
}

void buildLanguages(Object& root, Page page) {
  constexpr float y = -32;
  // The offsets of -304 and -278 are those in `volumeRow`, so that icon and caption line up with
  // the rows above.
  ui::image(root, "LanguageIcon", "ui/hud_glyphs#book", {{rowsX - 304, y}, {}}, ui::teal);
  ui::label(root, {.at = {rowsX - 278, y},
                   .text = tr("言語", "Language"),
                   .fontSize = 22,
                   .color = ui::teal,
                   .align = Align::Left});
  // The two buttons span -264 to -24 and -16 to 224, so the second ends level with the volume
  // rows.
  page->jpBtn = ui::button(root, "changeJapanese", {.at = {-144, y}, .size = {240, 72}},
                           bind(page, &menusetting::changeJapanese));
  page->enBtn = ui::button(root, "changeEnglish", {.at = {104, y}, .size = {240, 72}},
                           bind(page, &menusetting::changeEnglish));
}

void buildActions(Object& root, Page page) {
  ui::solid(root, "Rule", {{0, -96}, {optionPageSize.x - 24, 1}}, ui::teal.withAlpha(0.4f));
  Object& row = ui::node(root, "Actions", {{0, -156}, {optionPageSize.x, 72}});
  // No place is given, as the layout at the end sets them all in a row. The order of the calls is
  // the order on the screen.
  const auto add = [&](std::string name, std::string text, Action action) {
    return ui::button(row, std::move(name), {.size = {168, 72}, .text = std::move(text), .fontSize = 20},
                      std::move(action));
  };
  add("creditBtn", tr("クレジット", "Credits"), bind(page, &menusetting::creditBtn));
  // Without a page to open there is no button, and the row closes up.
  if (!Links::get().developerPage.empty())
    add("appsBtn", tr("その他のアプリ", "More apps"), bind(page, &menusetting::appsBtn));
  // The handler belongs to a component on the row itself, which is added only if there is an
  // address.
  if (!ContactButton::address().empty())
    add("Push", tr("お問い合わせ", "Contact"), bind(row.add<ContactButton>(), &ContactButton::Push));
  add("deleteDataBtn", tr("データ削除", "Delete data"), bind(page, &menusetting::deleteDataBtn))
      ->title->color = ui::amber;
  // Only during play, when there is a player. The text is left empty and its label goes to the
  // page, which can then fill it in.
  if (page->save_move)
    page->gameEndButtonText = add("GameEndButton", "", bind(page, &menusetting::GameEndButton))->title;
  // Added after the buttons, so that `arrange` places those that are really there. Two buttons
  // take 2 * 168 + 4 = 340, and all five take 856.
  const auto layout = row.add<Layout>(Layout::Kind::Row, 4);
  layout->centred = true;
  layout->arrange();
}

void buildQuestions(Page page) {
  Object& canvas = ui::windowCanvas("OptionDialogs", ui::depth::dialog);
  const auto deletion =
      ui::questionWindow(canvas, "deleteWindow", {"deleteYesBtn", bind(page, &menusetting::deleteYesBtn)},
                         {"deleteNoBtn", bind(page, &menusetting::deleteNoBtn)});
  page->deleteWindow = deletion.window;
  // The texts of the deletion window: the question, then yes, then no.
  page->languageObjects = {deletion.question, deletion.yes->title, deletion.no->title};
  // Without a player there is no button that would open the second question, so its fields stay
  // unset.
  if (!page->save_move) return;
  const auto leaving = ui::questionWindow(canvas, "gameEndDialog",
                                          {"GameEndYesButton", bind(page, &menusetting::GameEndYesButton)},
                                          {"GameEndNoButton", bind(page, &menusetting::GameEndNoButton)});
  page->gameEndDialog = leaving.window;
  page->dialogText = leaving.question;
  page->gameEndDialog_yes = leaving.yes->title;
  page->gameEndDialog_no = leaving.no->title;
}

}  // namespace

Ref<menusetting> buildOptionPage(Object& parent, Vec2 at, Ref<VYR1::move> player,
                                 Ref<VYR1::cameramove> camera) {
  Object& root = ui::node(parent, "menusetting", {at, optionPageSize});
  const Page page = root.add<menusetting>();
  // Before the builders below, two of which test it.
  page->save_move = player;
  page->save_cameramove = camera;
  buildVolumes(root, page);
  buildLanguages(root, page);
  buildActions(root, page);
  buildQuestions(page);
  page->creditWindow = buildCreditsWindow(1, bind(page, &menusetting::creditCloseBtn));
  // The second credits window exists only where there is no player. Both windows close through the
  // same handler.
  if (!player) page->creditWindow_vyr2 = buildCreditsWindow(2, bind(page, &menusetting::creditCloseBtn));
  return page;
}

// `episode` only picks the logo, such as "title/logo2" for 2; the rows are the same for each.
Object& buildCreditsWindow(int episode, Action onClose) {
  Object& window = ui::modalPanel(ui::windowCanvas("Credits", ui::depth::dialog), "creditWindow", {820, 560});
  ui::heading(window, tr("クレジット", "Credits"), "ui/hud_glyphs#book");
  ui::closeButton(window, "creditCloseBtn", std::move(onClose));
  ui::image(window, "Logo", "title/logo" + std::to_string(episode), {{0, 160}, {440, 130}});
  // Rows go down in steps of 70: 66, -4, -74, -144, -214. Five fit, as a sixth would be centred at
  // -284, below the window's edge at -280.
  float y = 66;
  for (const Content& row : Content::load("content/shell/credits.yaml").items()) {
    row.allowKeys({"role", "by"});
    // Roles end at x = -110 and names begin at -80, so the two columns meet across a gap of 30.
    ui::label(window, {.at = {-230, y},
                       .size = {240, 56},
                       .text = row["role"].as<Text>().get(),
                       .color = ui::teal,
                       .align = Align::Right});
    ui::label(window,
              {.at = {150, y}, .size = {460, 56}, .text = row["by"].as<Text>().get(), .align = Align::Left});
    y -= 70;
  }
  return window;
}
