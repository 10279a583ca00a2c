/*
 * Builds the menu's settings page: volume rows, action buttons, and the save and credits windows
 * they open. One SettingWindow component on the page handles the buttons and keeps what it must
 * change later, such as sliders, a button's title and the save cells. It is therefore added first,
 * and each helper takes it to bind and fill.
 */
#include "scenes/vyr2/core/settings_page.h"

#include "common/links.h"
#include "scenes/kit/volume_row.h"
#include "scenes/shell/option_page.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "scenes/vyr2/core/save_cell.h"
#include "vyr2/core/setting_window.h"

namespace VYR2 {

namespace {

using Page = SettingWindow;

// Pairs a button's object name with the method its click calls, so that addButton takes them as
// one argument.
struct Handler {
  const char* name;
  void (Page::*method)();
};

Ref<Button> addButton(Object& parent, Ref<Page> page, Handler handler, const ui::ButtonOptions& options) {
  return ui::button(parent, handler.name, options, bind(page, handler.method));
}

// Minus and plus get methods of their own for each row, but both sliders call the same SetVolume,
// with nothing bound to tell them apart. The returned slider goes into a field of the page.
Ref<Slider> wireVolumeRow(const ui::VolumeRow& row, Ref<Page> page, void (Page::*down)(),
                          void (Page::*up)()) {
  row.minus->onClick = bind(page, down);
  row.plus->onClick = bind(page, up);
  row.slider->onChange = bind(page, &Page::SetVolume);
  return row.slider;
}

void addVolumes(Ref<Page> page) {
  Object& well = ui::well(page->object(), "Volumes", {{0, 116}, {880, 200}});
  page->musicVolumeSlider = wireVolumeRow(ui::volumeRow(well, "bgm", {-84, 42}, "BGM", hudGlyph("music")),
                                          page, &Page::DownMusicVolume, &Page::UpMusicVolume);
  page->seVolumeSlider =
      wireVolumeRow(ui::volumeRow(well, "se", {-84, -42}, tr("効果音", "Effects"), hudGlyph("speaker")), page,
                    &Page::DownSeVolume, &Page::UpSeVolume);
  addButton(well, page, {"RsetVolume", &Page::RsetVolume},
            {.at = {340, 0}, .size = {144, 72}, .text = tr("リセット", "Reset"), .fontSize = 20});
}

void addActions(Ref<Page> page) {
  // Without a developer page the lower row has two buttons instead of three, and they widen to
  // fill it. On the menu's 880 wide page, three of 288 stand at -296, 0 and 296 with gaps of 8;
  // two of 436 stand at -222 and 222, right under the upper pair.
  const bool linked = !Links::get().developerPage.empty();
  const Vec2 large{436, 96}, small{linked ? 288.f : large.x, 72};
  const float outerX = (page->object().size.x - small.x) / 2;
  constexpr float upperY = -50, lowerY = -168;
  Object& parent = page->object();
  addButton(parent, page, {"OpenSaveWindow", &Page::OpenSaveWindow},
            {{-222, upperY}, large, tr("セーブ", "Save"), hudGlyph("save"), 26});
  // Keeps the title and not the button, so that the page can change the wording.
  page->GameEndButtonText =
      addButton(parent, page, {"GameEndButtonPush", &Page::GameEndButtonPush},
                {{222, upperY}, large, tr("ゲーム終了", "Game End"), hudGlyph("back"), 26})
          ->title;
  addButton(parent, page, {"OpenCreditWindow", &Page::OpenCreditWindow},
            {{-outerX, lowerY}, small, tr("クレジット", "Credits")});
  // Built in either case, and merely inactive without a link. At the wider size it would overlap
  // both neighbours, so it must stay hidden then.
  addButton(parent, page, {"AppsButtonPush", &Page::AppsButtonPush},
            {{0, lowerY}, small, tr("他のアプリ", "More apps")})
      ->object()
      .setActive(linked);
  addButton(parent, page, {"DeleteDataButtonPush", &Page::DeleteDataButtonPush},
            {{outerX, lowerY}, small, tr("データ削除", "Delete data")})
      ->title->color = ui::amber;
}

void addSaveWindow(Object& canvas, Ref<Page> page) {
  using enum SaveDataManager::DataKind;
  // A child of the canvas and not of the page, so it isn't bound to the page's box or to its tab
  // being open.
  Object& window = ui::modalPanel(canvas, "saveWindow", {820, 500});
  ui::heading(window, tr("セーブ", "Save"), hudGlyph("save"));
  ui::closeButton(window, "CloseSaveWindow", bind(page, &Page::CloseSaveWindow));
  page->saveWindow = window;
  // Auto has to stay first, because the line that hides a button picks it by front(). The rows are
  // 120 high and 126 apart, which leaves 6 between them.
  page->saveDataCells = {buildSaveCell(window, Auto, {0, 94}), buildSaveCell(window, Data1, {0, -32}),
                         buildSaveCell(window, Data2, {0, -158})};
  // Only the game itself writes the auto slot.
  page->saveDataCells.front().selectButton->object().setActive(false);
  // buildSaveCell captions its button "Load"; in this window the same button saves.
  for (const SaveDataCell& cell : page->saveDataCells) cell.selectButton->title->text = tr("セーブ", "Save");
}

}  // namespace

void buildSettingsPage(Object& page, Object& canvas, Ref<DialogWindow> dialog) {
  constexpr int episode = 2;
  const auto settings = page.add<SettingWindow>();
  settings->dialogWindow = dialog;
  addVolumes(settings);
  addActions(settings);
  addSaveWindow(canvas, settings);
  settings->creditWindow = buildCreditsWindow(episode, bind(settings, &Page::CloseCreditWindow));
}

}  // namespace VYR2
