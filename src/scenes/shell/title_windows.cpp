/*
 * Builds the windows that open over the title scene and binds their buttons to methods of
 * TitleScene. Each builder stores its window in a field of that component, through which the
 * methods can reach it later. Six builders share one canvas, while the caution page has its own at
 * ui::depth::debug.
 */
#include "scenes/shell/title_windows.h"

#include "common/small_widgets.h"
#include "platform/input/input.h"
#include "scenes/kit/question_window.h"
#include "scenes/shell/caution_page.h"
#include "scenes/shell/option_page.h"
#include "scenes/vyr2/core/save_cell.h"
#include "shell/title_scene.h"

namespace {

using Title = Ref<TitleScene>;

// The panel spans x 155 to 461. The start button ends at 150 and the arrow begins at 465, so a
// wider or shifted panel would cover one of them.
void buildNotice(Object& canvas, Title title) {
  // Between the start button and the arrow that it points at.
  Object& notice = ui::panel(canvas, "vyr2InfoWindow", {{308, 0}, {306, 92}});
  notice.setActive(false);
  title->vyr2InfoWindow = notice;
  // Both labels are set 37 to the right, which leaves the left end to the close button. Only the
  // second, index 1, gets a textfade.
  title->vyr2InfoText = {
      ui::label(notice, {.at = {37, 16}, .size = {210, 30}, .fontSize = 18, .color = ui::pink, .bold = true}),
      ui::label(notice, {.at = {37, -16}, .size = {210, 30}, .fontSize = 18})};
  title->vyr2InfoText[1]->object().add<textfade>();
  ui::closeButton(notice, "CloseVYR2InfoWindow", bind(title, &TitleScene::CloseVYR2InfoWindow))
      ->object()
      .localPosition = {-108, 0};
}

void buildOptions(Object& canvas, Title title) {
  // The window is 920 by 510. The page sits 32 below the middle, which leaves 77 above it for the
  // heading and 13 below it.
  Object& window = ui::modalPanel(canvas, "optionwin", optionPageSize + Vec2{60, 90});
  title->optionwin = window;
  ui::heading(window, tr("設定", "Option"), "ui/hud_glyphs#gear");
  ui::closeButton(window, "OptionCloseBtn", bind(title, &TitleScene::OptionCloseBtn));
  // Without a player and a camera this is the title's form of the page.
  buildOptionPage(window, {0, -32});
}

void buildCarryOver(Object& canvas, Title title) {
  const auto ask = ui::questionWindow(canvas, "continueWindow",
                                      {"ContinueYesBtn", bind(title, &TitleScene::ContinueYesBtn)},
                                      {"ContinueNoBtn", bind(title, &TitleScene::ContinueNoBtn)}, {740, 380});
  title->continueWindow = ask.window;
  ask.question->object().localPosition.y = 10;
  ask.question->color = ui::teal;
  ask.yes->selected = true;
  // The order is heading, question, no, yes, and any code that reads this list by index depends on
  // it. The heading is empty here and the two buttons are given no text, unlike those of the
  // stronger dialog.
  title->languageObjects = {ui::heading(*ask.window, ""), ask.question, ask.no->title, ask.yes->title};
  ui::closeButton(*ask.window, "ContinueCloseBtn", bind(title, &TitleScene::ContinueCloseBtn));
}

void buildStartSelect(Object& canvas, Title title) {
  Object& window = ui::modalPanel(canvas, "startSelectWindow", {560, 400});
  title->startSelectWindow = window;
  ui::heading(window, "VYR2");
  ui::closeButton(window, "CloseStartSelectWindow", bind(title, &TitleScene::CloseStartSelectWindow));
  Object& column = ui::node(window, "Choices", {{0, -30}, {440, 280}});
  // The column places the buttons, so they are given no position. Three of 80 with two gaps of 10
  // take 260 of its 280.
  column.add<Layout>(Layout::Kind::Column, 10)->centred = true;
  const auto choice = [&](std::string name, std::string text, void (TitleScene::*method)()) -> Object& {
    return ui::button(column, std::move(name), {.size = {440, 80}, .text = std::move(text), .fontSize = 24},
                      bind(title, method))
        ->object();
  };
  choice("StartSelect_Continue", tr("つづきから", "Continue"), &TitleScene::StartSelect_Continue);
  choice("StartSelect_First", tr("はじめから", "New game"), &TitleScene::StartSelect_First);
  // This is the one choice that is kept in TitleScene, so it can be changed apart from the other
  // two.
  title->strongerNewGameButton = choice("StartSelect_StrongerNewGame", tr("強くてニューゲーム", "New game +"),
                                        &TitleScene::StartSelect_StrongerNewGame);
}

void buildStrongerDialog(Object& canvas, Title title) {
  const auto ask = ui::questionWindow(
      canvas, "strongerNewGameDialog",
      {"StrongerNewGame_Yes", bind(title, &TitleScene::StrongerNewGame_Yes), tr("はい", "Yes")},
      {"StrongerNewGame_No", bind(title, &TitleScene::StrongerNewGame_No), tr("いいえ", "No")}, {720, 340});
  title->strongerNewGameDialog = ask.window;
  ask.question->text =
      tr("レベルとアイテムを引き継いで、最初からプレイします。\n引き継げるのは、クリア1回につき1度だけです。"
         "\nよろしいですか？",
         "Start again with your levels and items?\nEach cleared game can be taken over only once.");
}

void buildSlots(Object& canvas, Title title) {
  using DataKind = VYR2::SaveDataManager::DataKind;
  Object& window = ui::modalPanel(canvas, "loadWindow", {820, 500});
  title->loadWindow = window;
  ui::heading(window, tr("ロード", "Load"), "ui/hud_glyphs#save");
  ui::closeButton(window, "CloseSaveWindow", bind(title, &TitleScene::CloseSaveWindow));
  // The cells stand at y 100, -30 and -160, and enter saveDataCells in the order Auto, Data1,
  // Data2.
  float y = 100;
  for (const DataKind kind : {DataKind::Auto, DataKind::Data1, DataKind::Data2}) {
    title->saveDataCells.push_back(VYR2::buildSaveCell(window, kind, {0, y}));
    y -= 130;
  }
}

void buildCaution(Title title) {
  Object& page = ui::solid(ui::windowCanvas("Caution", ui::depth::debug), "vyr2Attention", {{}, Screen::size},
                           cautionBackground)
                     ->object();
  page.add<Control>();
  // The page is built in full but stays transparent until its alpha is raised.
  page.tint.a = 0;
  buildCautionPage(page, "episode2", false);
  title->vyr2Attention = page;
}

}  // namespace

void buildTitleWindows(Title title) {
  Object& canvas = ui::windowCanvas("Windows", ui::depth::window);
  buildNotice(canvas, title);
  buildOptions(canvas, title);
  buildCarryOver(canvas, title);
  buildStartSelect(canvas, title);
  buildStrongerDialog(canvas, title);
  buildSlots(canvas, title);
  buildCaution(title);
}
