#include "scenes/vyr2/core/settings_page.h"

#include "common/links.h"
#include "common/system_script.h"
#include "scenes/shell/option_page.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "scenes/vyr2/core/save_cell.h"
#include "vyr2/core/setting_window.h"

namespace VYR2 {

namespace {

using Page = SettingWindow;

struct Handler {
  const char* name;
  void (Page::*method)();
};

Ref<Button> addButton(Object& parent, Ref<Page> page, Handler handler, const ui::ButtonOptions& options) {
  return ui::button(parent, handler.name, options, bind(page, handler.method));
}

Ref<Slider> addVolumeRow(Object& well, Ref<Page> page, float y, Picture glyph, std::string caption, Handler down,
                         Handler up) {
  ui::image(well, "Glyph", glyph, {{-392, y}, {32, 32}}, ui::teal);
  ui::label(well, {.at = {-364, y}, .text = std::move(caption), .fontSize = 22, .align = Align::Left});
  addButton(well, page, down, {{-212, y}, {72, 72}, "", hudGlyph("minus")});
  addButton(well, page, up, {{188, y}, {72, 72}, "", hudGlyph("plus")});
  const auto slider = ui::slider(well, "SetVolume", {{-12, y}, {270, 44}}, SystemScript::maxVolume);
  const auto number = ui::label(well, {.at = {254, y}, .text = "0", .fontSize = 24, .bold = true});
  slider->onChange = [page, slider, number] {
    number->text = std::to_string(std::lround(slider->value()));
    page->SetVolume();
  };
  return slider;
}

void addVolumes(Ref<Page> page) {
  Object& well = ui::well(page->object(), "Volumes", {{0, 116}, {880, 200}});
  page->musicVolumeSlider = addVolumeRow(well, page, 42, hudGlyph("music"), "BGM",
                                         {"DownMusicVolume", &Page::DownMusicVolume},
                                         {"UpMusicVolume", &Page::UpMusicVolume});
  page->seVolumeSlider = addVolumeRow(well, page, -42, hudGlyph("speaker"), tr("効果音", "Effects"),
                                      {"DownSeVolume", &Page::DownSeVolume}, {"UpSeVolume", &Page::UpSeVolume});
  addButton(well, page, {"RsetVolume", &Page::RsetVolume},
            {.at = {356, 0}, .size = {128, 72}, .text = tr("リセット", "Reset"), .fontSize = 20});
}

void addActions(Ref<Page> page) {
  constexpr Vec2 large{436, 96}, small{288, 72};
  constexpr float upperY = -50, lowerY = -168;
  Object& parent = page->object();
  addButton(parent, page, {"OpenSaveWindow", &Page::OpenSaveWindow},
            {{-222, upperY}, large, tr("セーブ", "Save"), hudGlyph("save"), 26});
  page->GameEndButtonText = addButton(parent, page, {"GameEndButtonPush", &Page::GameEndButtonPush},
                                      {{222, upperY}, large, tr("ゲーム終了", "Game End"), hudGlyph("back"), 26})
                                ->title;
  addButton(parent, page, {"OpenCreditWindow", &Page::OpenCreditWindow},
            {{-296, lowerY}, small, tr("クレジット", "Credits")});
  addButton(parent, page, {"AppsButtonPush", &Page::AppsButtonPush}, {{0, lowerY}, small, tr("他のアプリ", "More apps")})
      ->object()
      .setActive(!Links::get().developerPage.empty());
  addButton(parent, page, {"DeleteDataButtonPush", &Page::DeleteDataButtonPush},
            {{296, lowerY}, small, tr("データ削除", "Delete data")})
      ->title->color = ui::amber;
}

void addSaveWindow(Object& canvas, Ref<Page> page) {
  using enum SaveDataManager::DataKind;
  Object& window = ui::modalPanel(canvas, "saveWindow", {820, 500});
  ui::heading(window, tr("セーブ", "Save"), hudGlyph("save"));
  ui::closeButton(window, "CloseSaveWindow", bind(page, &Page::CloseSaveWindow));
  page->saveWindow = window;
  page->saveDataCells = {buildSaveCell(window, Auto, {0, 94}), buildSaveCell(window, Data1, {0, -32}),
                         buildSaveCell(window, Data2, {0, -158})};
  // Only the game itself writes the auto slot.
  page->saveDataCells.front().selectButton->object().setActive(false);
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
