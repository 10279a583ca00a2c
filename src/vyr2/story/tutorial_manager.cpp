/*
 * Finds the first unseen tutorial that the situation calls for, raises an alert for it and opens
 * it in the window. `start` runs one check after a short delay, and `Close` runs another, so that
 * unread tutorials follow one another. Opening saves the game state for `Close` to restore, and
 * the first showing is recorded in the save data, which keeps that tutorial from being raised
 * again. `tutorialKind` is shared by all managers, whereas the record found for it and the pending
 * `alertKind` belong to one manager.
 */
#include "vyr2/story/tutorial_manager.h"

#include "common/save_data.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/core/sound_table.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/tutorial_window.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr float firstCheckDelay = 0.5f;
// The alert fades in, stays and fades out for this long each.
constexpr float alertPhaseSeconds = 2;

// Those that the situation calls for, seen or not, most urgent first.
std::vector<TutorialKind> dueTutorials() {
  using enum TutorialKind;
  // In NormalArea1 Tutorial6 is due but Tutorial7 is not; at BaseCamp neither is, and the list
  // begins with Tutorial1.
  const bool inField = G::area != AreaList::BaseCamp;
  const bool amongCreatures =
      inField && G::area != AreaList::NormalArea1 && G::area != AreaList::MonsterVillage;
  std::vector<TutorialKind> due;
  if (amongCreatures) due.push_back(Tutorial7);
  if (inField) due.push_back(Tutorial6);
  due.insert(due.end(), {Tutorial1, Tutorial2, Tutorial3, Tutorial4});
  if (!SaveData::GetList<int>(SaveKey::goalClearList).empty()) due.push_back(Tutorial5);
  if (EventManager::CheckFlag(EventFlagList::COULDNOT_FIND_ANIK)) due.push_back(Tutorial11);
  if (EventManager::CheckFlag(EventFlagList::BACK_CAMP_WITH_ANIK)) due.push_back(Tutorial12);
  if (ItemManager::GetItemHaveCount(ItemList::SmallBaseCamp) > 0) due.push_back(Tutorial13);
  return due;
}

}  // namespace

bool TutorialManager::CheckVisibled(TutorialKind kind) { return SaveData::GetBool(enumName(kind)); }

// Called at every first showing and possibly for a kind already listed, so a repeated kind is
// dropped and the list keeps the order of first addition.
void TutorialManager::AddDeviceTutorial(TutorialKind kind) {
  if (!std::ranges::count(G::deviceTutorialList, kind)) G::deviceTutorialList.push_back(kind);
}

const TutorialDataBase* TutorialManager::GetTutorialDataBase(TutorialKind kind) {
  const auto& all = TutorialDataBase::all();
  const auto tutorial = std::ranges::find(all, kind, &TutorialDataBase::tutorialKind);
  return tutorial == all.end() ? nullptr : &*tutorial;
}

void TutorialManager::awake() { G::tutorial = this; }

void TutorialManager::start() {
  after(firstCheckDelay, [this] { CheckTutorialStart(); });
}

// Only a press that began on the bubble: it trails his head, and a finger that walks him passes over it.
void TutorialManager::update() {
  // `held()` stays true while the finger is down; what ends the repetition is that `Open` clears
  // `isViewing` and leaves the Main state.
  if (isViewing && Input::held() && tutorialButton && Pointer::beganOn(*tutorialButton)) OpenButton();
}

void TutorialManager::CheckTutorialStart() {
  if (G::gameState == GameState::Main) CheckTutorial();
}

void TutorialManager::CheckTutorial() {
  if (G::area == AreaList::UnderGroundBossArea || !alertPopup) return;
  // Stops at the first kind that has an alert, so one is raised at a time. With Tutorial1 and
  // Tutorial2 seen at BaseCamp, Tutorial3 gets it and Tutorial4 waits for a later check.
  isViewing = std::ranges::any_of(dueTutorials(),
                                  [this](TutorialKind kind) { return SetAlert(kind) != Alert::NotRaised; });
}

TutorialManager::Alert TutorialManager::SetAlert(TutorialKind kind) {
  // The seen flag is tested first, so that passing over a seen kind leaves `tutorialKind` and its
  // record alone.
  if (CheckVisibled(kind) || !choose(kind)) return Alert::NotRaised;
  // A repeated check meets the kind that is already pending: the button stays, but the sound and
  // the banner do not start again.
  if (std::exchange(alertKind, kind) == kind) return Alert::AlreadyPending;
  showAlert();
  return Alert::Raised;
}

bool TutorialManager::choose(TutorialKind kind) {
  tutorialKind = kind;
  setTutorialDataBase = GetTutorialDataBase(kind);
  return setTutorialDataBase != nullptr;
}

void TutorialManager::showAlert() {
  SoundTable::playOnce(*audioSource);
  alertPopupText->text = alertTitleText->text = setTutorialDataBase->alertTitle.get();
  // Raised as one closes, it could be taken for the one just read.
  alertText->text =
      followsAnother_ ? tr("次のチュートリアル", "Next tutorial") : tr("チュートリアル", "Tutorial");
  // Restarts its clip.
  alertPopup->object().setActive(false);
  alertPopup->object().setActive(true);
  // The former fade is stopped first, or two tweens would set the same alpha. The new one lasts 2
  // + 2 + 2 = 6 seconds.
  alertFade_.stop();
  alertFade_ = Tween(object())
                   .fade(*alertAnimation, 1, alertPhaseSeconds)
                   .wait(alertPhaseSeconds)
                   .fade(*alertAnimation, 0, alertPhaseSeconds);
}

// Its banner goes with the tutorial that it announced, rather than outlasting it.
void TutorialManager::hideAlert() {
  alertFade_.stop();
  alertAnimation->tint.a = 0;
}

void TutorialManager::OpenButton() {
  // Looks the record up again, as the shared kind may have been set through another manager.
  if (G::gameState == GameState::Main && choose(tutorialKind)) Open();
}

void TutorialManager::Open() {
  setGameState = std::exchange(G::gameState, GameState::TutorialOpen);
  alertPopup->setTrigger("popdown");
  hideAlert();
  isViewing = false;
  SEController::SetSE(Sound::Tap);
  showAndRemember();
}

// A second reading: neither the seen flag nor the pending alert changes.
void TutorialManager::OpenFromDevice(TutorialKind kind) {
  if (!choose(kind)) return;
  setGameState = std::exchange(G::gameState, GameState::TutorialOpen);
  window->ShowTutorial(*setTutorialDataBase);
}

void TutorialManager::OpenFromSpaceShipScene(TutorialKind kind) {
  if (CheckVisibled(kind) || !choose(kind)) return;
  // The state is only noted, not changed, so `Close` writes back the same one.
  setGameState = G::gameState;
  showAndRemember();
}

void TutorialManager::showAndRemember() {
  window->ShowTutorial(*setTutorialDataBase);
  AddDeviceTutorial(tutorialKind);
  // Saved on showing rather than on closing, so quitting halfway still counts as seen.
  SaveData::SetBool(enumName(tutorialKind), true);
  SaveData::Save();
}

void TutorialManager::Close() {
  SEController::SetSE(Sound::Back);
  window->object().setActive(false);
  G::gameState = setGameState;
  // One read from the device leaves the pending alert pending.
  choose(alertKind);
  // Back to where the reader came from: the device resumes its tutorial list, the ship scene does
  // nothing more, and the field looks for the next alert.
  if (setGameState == GameState::DeviceStartUp) {
    G::device->StartUpDevice_TutorialMode();
  } else if (setGameState != GameState::SpaceShip) {
    // Set around this one check only, so that an alert raised later is headed as a first one
    // again.
    followsAnother_ = true;
    CheckTutorial();
    followsAnother_ = false;
  }
}

}  // namespace VYR2
