/*
 * Opens the stores of both episodes, settles the language, then walks through the phases of two
 * caution pages. Each phase is one tween whose end calls complete(), which begins the next or
 * loads the title. A press can shorten a phase, except on a first play.
 */
#include "shell/attention_scene.h"

#include "common/language.h"
#include "common/save_data.h"
#include "common/save_keys.h"
#include "common/system_script.h"
#include "platform/core/host.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace {

void openStores() {
  VYR1::SaveData::ReloadSaveData();
  VYR2::SaveData::ReloadSaveData();
  VYR2::SaveSponeData::ReloadSaveData();
  SystemScript::saveDataCompanyName = SystemScript::now_CompanyName;
}

void chooseLanguage() {
  const std::string checked = KeyHelper::getKey(KEY::firstCheckLanguage);
  // The device is asked only until a choice has been stored; from then on the saved language
  // counts.
  if (VYR1::SaveData::GetBool(checked)) return SystemScript::loadLanguage();
  SystemScript::language = Host::device().english ? SystemScript::English : SystemScript::Japanese;
  VYR1::SaveData::SetInt(KeyHelper::getKey(KEY::setLanguage), SystemScript::language);
  VYR1::SaveData::SetBool(checked, true);
}

}  // namespace

void AttentionScene::start() {
  openStores();
  chooseLanguage();
  showPage(1);
  // With nothing saved this is true, and update() then ignores every press.
  firstPlaying = VYR1::SaveData::GetBool(KeyHelper::getKey(KEY::firstPlaying), true);
  begin(FirstIn);
}

void AttentionScene::update() {
  // The exchange stands last, so only a real press uses up the flag. It comes back in complete(),
  // which allows one press until a phase has run to its end.
  if (firstPlaying || !Input::pressed() || !std::exchange(touchFlag, false)) return;
  // Stopped first, or the old tween's end would advance the phase a second time.
  sequence.stop();
  // A press during a hold goes straight to the fade-out. During a fade it starts the same fade
  // again at 0.5 seconds instead of 2.
  if (holding()) return begin(fadeMode + 1);
  fadeTime = hurriedFade;
  begin(fadeMode);
}

void AttentionScene::showPage(int page) {
  attentionJP->setActive(page == 1 && !inEnglish());
  attentionEN->setActive(page == 1 && inEnglish());
  attentionJP2->setActive(page == 2 && !inEnglish());
  attentionEN2->setActive(page == 2 && inEnglish());
}

void AttentionScene::begin(int phase) {
  // Set before holding() is asked, as that reads fadeMode.
  fadeMode = phase;
  sequence = Tween(object());
  if (holding()) {
    sequence.wait(holdTime);
  } else {
    sequence.fade(*canvasGroup, phase == FirstIn || phase == SecondIn ? 1 : 0, fadeTime);
  }
  sequence.then([this] { complete(); });
}

void AttentionScene::complete() {
  if (fadeMode == SecondOut) return Scene::load("title");
  // The pages are swapped while the group is faded out, so the change is not seen.
  if (fadeMode == FirstOut) showPage(2);
  // Begun before the time is put back, so a hurried fade-out hurries the next page's fade-in too.
  begin(fadeMode + 1);
  touchFlag = true;
  fadeTime = slowFade;
}
