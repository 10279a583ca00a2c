/*
 * Runs the settings page: volumes, language, credits, erasing an episode's data and going back to
 * the title. While the page is open the sliders write straight into SystemScript, and hiding it
 * saves the volumes. Whatever changes the scene goes through coverThen, which hands the loading to
 * the fade as an action. Erasing is split in two: Yes only leaves a mark, and the wipe follows
 * when the scene changes or the game quits.
 */
#include "shell/option_page.h"

#include "common/captions.h"
#include "common/fade.h"
#include "common/language.h"
#include "common/links.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/core/host.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "shell/title_scene.h"
#include "vyr1/items/main_status.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/temperature.h"
#include "vyr1/world/vitals.h"

namespace {

constexpr float slowFade = 0.05f, quickFade = 0.1f;
constexpr int afterAllThatSaves = 1000;

// Decides the credits shown, the wording of the delete question and the store that is wiped, so
// question and wipe agree.
bool secondEpisode() { return SystemScript::gameVersion == SystemScript::GameVersion::VYR2; }

void coverThen(float step, Action action) {
  Scene::find<Fade>("FadeCanvas")->FadeIn(step, std::move(action));
}

}  // namespace

// The high order places this page's onSceneChange and onQuit behind those of the components that
// save. Otherwise a later save would write back part of what was just erased.
menusetting::menusetting() { order = afterAllThatSaves; }

void menusetting::onEnable() {
  // Arms Yes and No again each time the page is shown.
  deletebtnflag = true;
  SystemScript::loadVolumes();
  // Moving one slider copies both into the settings, so the second value is taken first.
  const float effects = SystemScript::seVolume;
  bgmSlider->setValue(SystemScript::musicVolume);
  seSlider->setValue(effects);
  // With both sliders in place, this leaves the settings equal to what the sliders show.
  setVolume();
  showLanguageOn(*jpBtn, *enBtn);
  // The title has no such button, so the label may be null.
  if (gameEndButtonText) gameEndButtonText->text = tr("ゲーム終了", "Back to Title");
}

void menusetting::onDisable() {
  SystemScript::saveVolumes();
  // A game over can close the page under any of its windows.
  for (const Ref<Object>& window : {gameEndDialog, deleteWindow, creditWindow, creditWindow_vyr2}) {
    if (window) window->setActive(false);
  }
}

void menusetting::nudge(Slider& slider, float by) {
  setSE::SE(setSE::Tap);
  slider.setValue(slider.value() + by);
}

void menusetting::volumeResetBtn() {
  setSE::SE(setSE::Tap);
  bgmSlider->setValue(SystemScript::defaultVolume);
  seSlider->setValue(SystemScript::defaultVolume);
}

void menusetting::setVolume() {
  SystemScript::musicVolume = bgmSlider->value();
  SystemScript::seVolume = seSlider->value();
}

void menusetting::changeJapanese() { changeLanguage(SystemScript::Japanese); }
void menusetting::changeEnglish() { changeLanguage(SystemScript::English); }

// The scene is loaded again, so that every label is rebuilt.
void menusetting::changeLanguage(int language) {
  setSE::SE(setSE::Tap);
  // Stores the new language and compares the old one in a single step. Choosing the language
  // already in use ends here, without a reload.
  if (std::exchange(SystemScript::language, language) == language) return;
  VYR1::SaveData::SetInt(KeyHelper::getKey(KEY::setLanguage), language);
  showLanguageOn(*jpBtn, *enBtn);
  // Set only in the field. There the reload must put the player back where he stood; on the title
  // there is no place to keep.
  if (save_move) savePosition();
  coverThen(slowFade, [] { Scene::load(Scene::name()); });
}

void menusetting::savePosition() {
  using namespace VYR1;
  SaveData::SetVector2(keyOf(KEY::initPos), save_move->object().position().xy());
  storeFacing(KEY::initMuki, save_move->muki);
  save_cameramove->storePlaces();
  SaveData::SetString(keyOf(KEY::initScene), Scene::name());
  // The buggy's scene changes only if the player is riding it; otherwise the scene stored for it
  // earlier stays valid.
  if (playerRides()) SaveData::SetString(keyOf(KEY::initBuggyScene), Scene::name());
  save_move->buggyObj->storePlace();
  SaveData::Save();
  // The field runs on under the fade, so he is held still, or he would move away from the place
  // just stored.
  lockPlayer();
}

void menusetting::creditBtn() {
  setSE::SE(setSE::Open);
  // A window that this page was not given is null, and then nothing opens.
  if (const Ref<Object> window = secondEpisode() ? creditWindow_vyr2 : creditWindow) window->setActive(true);
}

void menusetting::creditCloseBtn() {
  setSE::SE(setSE::Back);
  creditWindow->setActive(false);
  if (creditWindow_vyr2) creditWindow_vyr2->setActive(false);
}

void menusetting::appsBtn() { Host::openAddress(Links::get().developerPage); }

void menusetting::deleteDataBtn() {
  setSE::SE(setSE::Open);
  languageObjects[0]->text = secondEpisode() ? tr("VYR2のゲームのデータを削除します。\n\nよろしいですか？",
                                                  "We delete the VYR2's data.\n\nAre you OK?")
                                             : tr("VYR1のゲームのデータを削除します。\n\nよろしいですか？",
                                                  "We delete the VYR1's data.\n\nAre you OK?");
  titleAnswers(*languageObjects[1], *languageObjects[2]);
  deleteWindow->setActive(true);
}

void menusetting::deleteYesBtn() {
  // The first Yes takes the flag, so a second tap cannot start another fade. It also shuts off No,
  // which checks the same flag.
  if (!std::exchange(deletebtnflag, false)) return;
  setSE::SE(setSE::Open);
  deleteOnLeaving_ = true;
  // Else the field's music would play on under the title's.
  MainSoundScript::setMusic(MainSoundScript::Stop);
  coverThen(slowFade, [] { Scene::load("title"); });
}

// Not sooner: the field runs on under the fade, and saves itself as it is left.
void menusetting::dataDelete() {
  // Called on every scene change and on quitting, so without the mark from Yes it must do nothing.
  if (!deleteOnLeaving_) return;
  secondEpisode() ? TitleScene::AllSaveDataResetVYR2() : TitleScene::AllSaveDataResetVYR1();
}

void menusetting::deleteNoBtn() {
  // Once Yes has been given, the window stays up until the scene is gone.
  if (!deletebtnflag) return;
  setSE::SE(setSE::Back);
  deleteWindow->setActive(false);
}

void menusetting::GameEndButton() {
  setSE::SE(setSE::Open);
  dialogText->text = tr("タイトル画面にもどりますか？", "Do you return to the title scene?");
  titleAnswers(*gameEndDialog_yes, *gameEndDialog_no);
  gameEndDialog->setActive(true);
}

void menusetting::GameEndNoButton() {
  setSE::SE(setSE::Back);
  gameEndDialog->setActive(false);
}

void menusetting::GameEndYesButton() {
  setSE::SE(setSE::Open);
  MainSoundScript::setMusic(MainSoundScript::Stop);
  // Saved only when the fade calls back, just before the load, so that what happens in the field
  // during the fade is included.
  coverThen(quickFade, [this] {
    saveRun();
    Scene::load("title");
  });
}

void menusetting::saveRun() {
  using namespace VYR1;
  HP::save();
  battery::save();
  buggy::saveBattery();
  save_cameramove->EndAppilication();
  mainstatus::savePlayTime();
  save_move->EndAppilication();
  ondo::SaveOndo();
}
