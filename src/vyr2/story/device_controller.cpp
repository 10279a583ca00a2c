/*
 * Runs the device: its tabs, its record reader and the saved list of cleared goals. Opening and
 * closing both slide the back panel in a routine and hand it an action to run at the end, so
 * content appears only once the panel is open, and the game state returns only once it is shut.
 * setGameState holds that state in between, so a path that closes without restoring it must leave
 * it intact.
 */
#include "vyr2/story/device_controller.h"

#include "common/save_data.h"
#include "platform/ui/button.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/story/device_goal_tab.h"
#include "vyr2/story/device_lists.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/goal_alert.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr float heightPerFrame = 100;

}  // namespace

void DeviceController::GoalClear(ClearConditionList clearCondition, bool openFlag) {
  // A goal reported twice stops here, so its number is added only once and its banner is not shown
  // again.
  if (CheckGoalClear(clearCondition)) return;
  std::vector<int> cleared = SaveData::GetList<int>(SaveKey::goalClearList);
  cleared.push_back(static_cast<int>(clearCondition));
  SaveData::SetList(SaveKey::goalClearList, cleared);
  SaveData::Save();
  if (const GoalDataBase* goal = GoalDataBase::find(clearCondition)) GoalAlert::SetAlert(*goal, openFlag);
}

bool DeviceController::CheckGoalClear(ClearConditionList clearCondition) {
  return std::ranges::count(SaveData::GetList<int>(SaveKey::goalClearList), static_cast<int>(clearCondition));
}

void DeviceController::awake() { G::device = this; }

void DeviceController::StartUpDevice() {
  // Keeps the state to return to, which CloseButton restores when the panel has shut.
  setGameState = std::exchange(G::gameState, GameState::DeviceStartUp);
  modeButtons[static_cast<int>(Mode::Recipe)]->object().setActive(
      EventManager::CheckFlag(EventFlagList::SHOULD_REPAIR_SPACESHIP));
  open([this] {
    rebuildAndSelect(Mode::Goal);
    deviceData->setActive(true);
  });
}

void DeviceController::CloseButton() {
  SEController::SetSE(Sound::Back);
  deviceData->setActive(false);
  // Only selects the tab; StartUpDevice rebuilds its list at the next opening.
  SetMode(Mode::Goal);
  close([this] { G::gameState = setGameState; });
}

void DeviceController::openTutorial(TutorialKind kind) {
  SEController::SetSE(Sound::Page);
  G::tutorial->OpenFromDevice(kind);
  deviceData->setActive(false);
  // No action, so the game state is not restored here. StartUpDevice_TutorialMode leaves
  // setGameState alone for the same reason: it still holds the state from before the device was
  // first opened.
  close({});
}

void DeviceController::StartUpDevice_TutorialMode() {
  G::gameState = GameState::DeviceStartUp;
  open([this] { deviceData->setActive(true); });
}

void DeviceController::ViewRecordText(const std::string& title, std::vector<std::string> textList) {
  setGameState = G::gameState;
  // During an event the state stays as it is, and the remembered Event later tells
  // CloseRecordTextButton to let the script go on.
  if (setGameState != GameState::Event) G::gameState = GameState::DeviceStartUp;
  record_titleText->text = title;
  recordPages_ = std::move(textList);
  recordPage_ = 0;
  showRecordPage();
  open([this] { recordData->setActive(true); });
}

void DeviceController::turnRecordPage(int by) {
  SEController::SetSE(Sound::Page);
  recordPage_ += by;
  showRecordPage();
}

void DeviceController::showRecordPage() {
  // at() throws on an empty list, so a record needs at least one page. Hiding the buttons at both
  // ends keeps the index in range: of three pages, page 0 has no back button and page 2 no next
  // button.
  record_text->text = recordPages_.at(recordPage_);
  record_backButton->object().setActive(recordPage_ > 0);
  record_nextButton->object().setActive(recordPage_ + 1 < std::ssize(recordPages_));
}

void DeviceController::CloseRecordTextButton() {
  SEController::SetSE(Sound::Back);
  recordData->setActive(false);
  close([this] {
    G::gameState = setGameState;
    // The script that showed the record goes on.
    if (setGameState == GameState::Event) EventManager::isWaiting = false;
  });
}

void DeviceController::CloseGameOver() {
  // A slide still running would go on changing the height after it is set to 0.
  sliding_.stop();
  backWindow->size.y = 0;
  for (const Ref<Object>& part : {deviceData, recordData, deviceWindow}) part->setActive(false);
}

void DeviceController::switchTo(Mode tab) {
  if (mode == tab) return;
  SEController::SetSE(Sound::Page);
  rebuildAndSelect(tab);
}

void DeviceController::rebuildAndSelect(Mode tab) {
  SetMode(tab);
  if (tab == Mode::Goal) goalTab->SetGoalList();
  if (tab == Mode::Tutorial) tutorialTab->SetTutorialList();
  if (tab == Mode::Recipe) recipeTab->SetRecipeList();
}

void DeviceController::SetMode(Mode tab) {
  mode = tab;
  for (int i = 0; i < tabCount; ++i) {
    modeButtons[i]->selected = i == static_cast<int>(tab);
    modeWindows[i]->setActive(modeButtons[i]->selected);
  }
}

void DeviceController::open(Action opened) {
  deviceWindow->setActive(true);
  // Two slides at once would pull the panel both ways. The new one starts from the present height,
  // so a half-open panel turns round where it is.
  sliding_.stop();
  sliding_ = startRoutine(slide(heightPerFrame, std::move(opened)));
}

void DeviceController::close(Action closed) {
  sliding_.stop();
  sliding_ = startRoutine(slide(-heightPerFrame, [this, closed] {
    deviceWindow->setActive(false);
    runIfSet(closed);
  }));
}

Routine DeviceController::slide(float step, Action done) {
  // Opening from 0 passes 100, 200, 300, 400 and 500, one a frame; 600 exceeds 522, so the loop
  // ends and the clamp sets 522. Closing goes 422 down to 22, then -78 becomes 0. The action runs
  // after that last height is set.
  float height = backWindow->size.y + step;
  for (; height >= 0 && height <= openHeight; height += step) {
    backWindow->size.y = height;
    co_await Delay{};
  }
  backWindow->size.y = std::clamp(height, 0.f, openHeight);
  done();
}

}  // namespace VYR2
