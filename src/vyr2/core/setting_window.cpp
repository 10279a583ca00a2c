/*
 * Moves the settings between the shared SystemScript values and this page's widgets. Showing the
 * page loads the volumes into the sliders, SetVolume copies the sliders back, and hiding the page
 * saves them. Questions go through dialogWindow, whose callbacks save the game or fade out to the
 * title. Deleting only raises a flag at first; the wipe waits for the scene change or quit hook.
 * The save window's buttons are bound again whenever SetSaveData runs.
 */
#include "vyr2/core/setting_window.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/captions.h"
#include "common/fade.h"
#include "common/language.h"
#include "common/links.h"
#include "common/system_script.h"
#include "platform/core/host.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/main_sound_controller.h"

namespace VYR2 {

using DataKind = SaveDataManager::DataKind;

void SettingWindow::onEnable() {
  SystemScript::loadVolumes();
  setSliders(SystemScript::musicVolume, SystemScript::seVolume);
  if (titleSceneFlag) {
    showLanguageOn(*japaneseButton, *englishButton);
  } else {
    GameEndButtonText->text = tr("ゲーム終了", "Game End");
  }
}

void SettingWindow::onDisable() {
  SystemScript::saveVolumes();
  // Both inner windows are closed with the page, so they are not still open when it is next shown.
  saveWindow->setActive(false);
  creditWindow->setActive(false);
}

void SettingWindow::nudge(Slider& slider, float by) {
  SEController::SetSE(Sound::Tap);
  slider.setValue(slider.value() + by);
}

// The parameters are copies: should setting the first slider lead to SetVolume, which overwrites
// both stored volumes, the second slider still gets the value that was asked for.
void SettingWindow::setSliders(float music, float effects) {
  musicVolumeSlider->setValue(music);
  seVolumeSlider->setValue(effects);
  SetVolume();
}

void SettingWindow::RsetVolume() {
  SEController::SetSE(Sound::Tap);
  setSliders(SystemScript::defaultVolume, SystemScript::defaultVolume);
}

void SettingWindow::SetVolume() {
  SystemScript::musicVolume = musicVolumeSlider->value();
  SystemScript::seVolume = seVolumeSlider->value();
}

void SettingWindow::JapaneseButtonPush() {
  SystemScript::language = SystemScript::Japanese;
  showLanguageOn(*japaneseButton, *englishButton);
}

void SettingWindow::EnglishButtonPush() {
  SystemScript::language = SystemScript::English;
  showLanguageOn(*japaneseButton, *englishButton);
}

void SettingWindow::OpenCreditWindow() {
  SEController::SetSE(Sound::Open);
  creditWindow->setActive(true);
}

void SettingWindow::CloseCreditWindow() {
  SEController::SetSE(Sound::Back);
  creditWindow->setActive(false);
}

void SettingWindow::AppsButtonPush() { Host::openAddress(Links::get().developerPage); }

void SettingWindow::GameEndButtonPush() {
  SEController::SetSE(Sound::Open);
  dialogWindow->ask(tr("タイトル画面にもどりますか？", "Do you return to the title scene?"),
                    [page = Ref(this)] {
                      // The autosave is made on the answer, before the fade's callback changes the
                      // game state and the scene.
                      SaveDataManager::SaveGame(DataKind::Auto, SaveDataManager::Notice::Silent);
                      page->leaveForTitle();
                    });
}

void SettingWindow::DeleteDataButtonPush() {
  SEController::SetSE(Sound::Open);
  dialogWindow->ask(
      tr("VYR2のゲームのデータを削除します。\n\nよろしいですか？", "Delete VYR2 data.\n\nAre you OK?"),
      [page = Ref(this)] {
        // Only a mark. deleteIfAsked acts on it from onSceneChange or from onQuit, so quitting
        // during the fade still deletes.
        page->deleteOnLeaving_ = true;
        page->leaveForTitle();
      });
}

void SettingWindow::leaveForTitle() {
  MainSoundController::SetMusic(Music::Stop);
  GameManager::fade->FadeIn(Default::fadeStep, [] {
    // The state is static and outlives the scene, so it is set before the title loads.
    GameManager::gameState = GameState::Main;
    Scene::load("title");
  });
}

// Only now: a field that ran on after the wipe would find its player dead, and save that.
void SettingWindow::deleteIfAsked() {
  if (deleteOnLeaving_) SaveDataManager::AllSaveDataResetVYR2();
}

void SettingWindow::OpenSaveWindow() {
  if (GameManager::inBossFight()) {
    SEController::SetSE(Sound::Refuse);
    return dialogWindow->SetDialog(tr("今はセーブできません。", "You cannot save data now."), true);
  }
  SEController::SetSE(Sound::Open);
  SetSaveData();
  saveWindow->setActive(true);
}

void SettingWindow::CloseSaveWindow() {
  SEController::SetSE(Sound::Back);
  saveWindow->setActive(false);
}

void SettingWindow::SetSaveData() {
  for (const SaveDataCell& cell : saveDataCells) {
    // Each cell is refreshed, but only Data1 and Data2 get a handler that saves. The handler keeps
    // `filled` as it was at binding, so the cells must be bound again after a save: the first save
    // to an empty Data1 asks with "保存", the next one with "上書き".
    const bool filled = cell.refresh();
    if (cell.dataKind != DataKind::Data1 && cell.dataKind != DataKind::Data2) continue;
    cell.selectButton->onClick = bind(Ref(this), &SettingWindow::askToSave, cell.dataKind, filled);
  }
}

void SettingWindow::askToSave(DataKind kind, bool overwrite) {
  SEController::SetSE(Sound::Open);
  // The player reads the enumerator's integer value as the slot number.
  const std::string question = fmt::format("DATA{}にセーブデータを{}しますか？", static_cast<int>(kind),
                                           overwrite ? "上書き" : "保存");
  dialogWindow->ask(question, [kind, page = Ref(this)] {
    const bool written = SaveDataManager::SaveGame(kind);
    // Refreshed before the result is looked at, so the cells show what is stored after a failure
    // too.
    page->SetSaveData();
    if (written) return;
    SEController::SetSE(Sound::Refuse);
    page->dialogWindow->SetDialog(tr("セーブできませんでした。", "The game could not be saved."), true);
  });
}

}  // namespace VYR2
