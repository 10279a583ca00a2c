/*
 * Leads from the title into a scene of either episode, chosen by the half on which the title
 * rests. Episode 1 resumes its saved scene or, after an ending, asks what to carry over. Episode 2
 * offers a new game, a stronger one or a save slot, and shows a caution before it loads. The roads
 * end in leave(), which shuts out further input and hands the loading to the fade. The buttons
 * that commit to a road check btntouchflag first, so a second tap cannot start another.
 */
#include "common/language.h"
#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/motion/tween.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "shell/title_scene.h"
#include "vyr1/save_wipe.h"
#include "vyr1/world/areas.h"

namespace {

using VYR2::SaveDataManager;
using DataKind = SaveDataManager::DataKind;

constexpr const char* secondOpening = "OpeningScene_VYR2";

// The name comes from a save file, so it may be anything.
std::string savedScene() {
  // No name means a new game and gives "opening". A known name is returned as it is, and an
  // unknown one falls back to the base scene instead of reaching Scene::load.
  const std::string name = VYR1::SaveData::GetString(KeyHelper::getKey(KEY::initScene));
  if (name.empty()) return "opening";
  const bool known =
      VYR1::isFieldScene(name) || name == "opening" || name == "ending" || name == "characterset";
  return known ? name : VYR1::baseScene;
}

}  // namespace

void TitleScene::AllSaveDataResetVYR1() { VYR1::wipeSaveData(); }
void TitleScene::AllSaveDataResetVYR2() { SaveDataManager::AllSaveDataResetVYR2(); }

void TitleScene::StartBtn() {
  // Refused while the title is moving between halves, while the options are open, or once a road
  // has been taken.
  if (!scrollAccept || optionwin->activeSelf() || !btntouchflag) return;
  windowOpenFlag = true;
  setSE::SE(setSE::Confirm);
  onSecondHalf() ? startEpisode2() : startEpisode1();
}

void TitleScene::leave(Action whenCovered) {
  // Nothing in these roads raises the two flags again, since the title is about to be replaced.
  btntouchflag = scrollAccept = false;
  fade->FadeIn(fadeStep, std::move(whenCovered));
}

void TitleScene::startEpisode1() {
  const std::string scene = savedScene();
  // A stored ending kind other than 0 means the game was finished. If the saved scene is still
  // "ending", that scene is loaded without a question; with kind 2 and a field scene the question
  // appears.
  if (VYR1::SaveData::GetInt(KeyHelper::getKey(KEY::endingKind)) != 0 && scene != "ending")
    return askAboutCarryOver();
  // Captured by value, because the local is gone by the time the fade calls back.
  leave([scene] { Scene::load(scene); });
}

void TitleScene::askAboutCarryOver() {
  languageObjects[0]->text = tr("データを引き継いでプレイしますか？", "Which style do you play?");
  languageObjects[1]->text = tr(
      "「引き継いでプレイ」を選択すると、\nステータス・アイテムを引き継いだまま\n最初からプレイができます。",
      "\"takes over\" is when you play new game, you can bring status and item from clear play data.");
  languageObjects[2]->text = tr("引き継がないでプレイ", "no, all clear");
  languageObjects[3]->text = tr("引き継いでプレイ", "Yes, takes over");
  continueWindow->setActive(true);
}

// The ending has already reduced the store to what a new game keeps.
void TitleScene::ContinueYesBtn() {
  if (!btntouchflag) return;
  setSE::SE(setSE::Open);
  // The ending kind is cleared only when the fade calls back. If the game is closed before that,
  // the question is asked again at the next start.
  leave([] {
    Scene::load("opening");
    VYR1::SaveData::SetInt(KeyHelper::getKey(KEY::endingKind), 0);
    VYR1::SaveData::Save();
  });
}

void TitleScene::ContinueNoBtn() {
  if (!btntouchflag) return;
  setSE::SE(setSE::Open);
  // Wiped before the fade begins, so the opening is loaded with the old run already gone.
  AllSaveDataResetVYR1();
  leave([] { Scene::load("opening"); });
}

void TitleScene::ContinueCloseBtn() {
  setSE::SE(setSE::Back);
  windowOpenFlag = false;
  continueWindow->setActive(false);
}

void TitleScene::startEpisode2() {
  const auto slots = {DataKind::Auto, DataKind::Data1, DataKind::Data2};
  // One filled slot is enough to bring up the menu; with none, the opening follows directly. The
  // Continue snapshot is not counted here and only decides whether the stronger new game is
  // offered.
  if (std::ranges::none_of(slots, SaveDataManager::hasSnapshot)) return VYR2MoverScene(secondOpening);
  strongerNewGameButton->setActive(SaveDataManager::hasSnapshot(DataKind::Continue));
  OpenStartSelectWindow();
}

void TitleScene::VYR2MoverScene(std::string sceneName) {
  constexpr float cautionFade = 1, cautionHold = 3;
  // Episode 2 is entered in Japanese whatever was chosen. Only the value in memory changes here,
  // not the saved setting.
  SystemScript::language = SystemScript::Japanese;
  // leave() drops these flags too, but it comes only after 1 second of fading and 3 of holding,
  // and taps must be shut out for those 4 seconds as well.
  btntouchflag = scrollAccept = false;
  Tween(object()).fade(*vyr2Attention, 1, cautionFade).wait(cautionHold).then([this, sceneName] {
    leave([sceneName] { Scene::load(sceneName); });
  });
}

void TitleScene::OpenStartSelectWindow() {
  windowOpenFlag = true;
  startSelectWindow->setActive(true);
}

void TitleScene::CloseStartSelectWindow() {
  setSE::SE(setSE::Back);
  windowOpenFlag = false;
  startSelectWindow->setActive(false);
}

void TitleScene::StartSelect_First() {
  if (!btntouchflag) return;
  setSE::SE(setSE::Confirm);
  SaveDataManager::ResetData();
  VYR2MoverScene(secondOpening);
}

void TitleScene::StartSelect_Continue() {
  setSE::SE(setSE::Open);
  // windowOpenFlag stays up, because the save window takes this one's place. Closing that window
  // lowers the flag and returns to the title, not to this menu.
  startSelectWindow->setActive(false);
  OpenSaveWindow();
}

void TitleScene::StartSelect_StrongerNewGame() {
  setSE::SE(setSE::Open);
  strongerNewGameDialog->setActive(true);
}

void TitleScene::StrongerNewGame_No() {
  setSE::SE(setSE::Back);
  // The start window is still open beneath, so windowOpenFlag is left alone.
  strongerNewGameDialog->setActive(false);
}

void TitleScene::StrongerNewGame_Yes() {
  if (!btntouchflag) return;
  setSE::SE(setSE::Confirm);
  // Unlike StartSelect_First, this starts the opening from the Continue snapshot and not from
  // reset data.
  SaveDataManager::LoadContinueSaveData();
  VYR2MoverScene(secondOpening);
}

void TitleScene::OpenSaveWindow() {
  for (const VYR2::SaveDataCell& cell : saveDataCells) {
    // refresh() also tells whether the slot can be chosen; if not, its button is hidden.
    cell.selectButton->object().setActive(cell.refresh());
    // Assigned and not added, so opening the window again does not stack handlers. The slot's kind
    // is bound in, which lets one method serve every cell.
    cell.selectButton->onClick = bind(Ref(this), &TitleScene::loadSlot, cell.dataKind);
  }
  loadWindow->setActive(true);
}

void TitleScene::loadSlot(DataKind kind) {
  if (!btntouchflag) return;
  setSE::SE(setSE::Confirm);
  // The slot is loaded before the scene change starts, so the main scene finds its data in place.
  SaveDataManager::LoadGame(kind);
  VYR2MoverScene("Main_VYR2");
}

void TitleScene::CloseSaveWindow() {
  setSE::SE(setSE::Back);
  windowOpenFlag = false;
  loadWindow->setActive(false);
}
