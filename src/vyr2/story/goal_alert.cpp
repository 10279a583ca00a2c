/*
 * Shows the banner of a reached goal in stages, one update at a time. SetAlert only stores the
 * goal in static state; update takes it up when the screen is free, fills the labels, starts the
 * animation a frame later and sets a timer to hide it.
 */
#include "vyr2/story/goal_alert.h"

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/motion/animator.h"
#include "platform/ui/label.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/core/sound_table.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/goal_data_base.h"

namespace VYR2 {

constexpr float shownSeconds = 3;

// The goal is kept by pointer, so it must outlive the wait; rows of GoalDataBase::all() do. The
// sound plays now, even if the banner has to wait.
void GoalAlert::SetAlert(const GoalDataBase& goalData, bool _openFlag) {
  if (audioSource) SoundTable::playOnce(*audioSource);
  goalAlert_setGoalData = &goalData;
  openFlag = _openFlag;
}

void GoalAlert::TestView() {
  const auto& goals = GoalDataBase::all();
  SetAlert(goals[Random::range(0, static_cast<int>(goals.size()))], true);
}

void GoalAlert::start() { audioSource = object().get<AudioSource>(); }

namespace {

// A window, a scene or a change of area would lie under it; a goal waits until they are over.
bool screenIsFree() {
  using enum GameState;
  const GameState state = GameManager::gameState;
  return state == Main || state == SpaceShip || state == Ending;
}

}  // namespace

void GoalAlert::update() {
  if (!screenIsFree()) {
    // A banner cut short here does not return, since its goal was cleared when it was shown.
    if (showMode == ShowMode::ShowStay) hide();
    return;
  }
  if (!goalAlert_setGoalData || showMode == ShowMode::ShowStay) return;
  titleText->text = goalAlert_setGoalData->title.get();
  subTitleText->text = goalAlert_setGoalData->subTitle.get();
  // The first pass only fills the labels, and the trigger follows on the next. The texts are
  // written on both, so a goal replaced in between is shown correctly.
  if (showMode == ShowMode::Hide) {
    showMode = ShowMode::Show;
    return;
  }
  animator->setTrigger("show");
  showMode = ShowMode::ShowStay;
  after(shownSeconds, [this] { hide(); });
  goalAlert_setGoalData = nullptr;
}

void GoalAlert::hide() {
  // After an early hide the old timer would otherwise cut the next banner short.
  cancelCalls();
  animator->setTrigger("hide");
  showMode = ShowMode::Hide;
}

void GoalAlert::GoalListOpen() {
  const GameState state = GameManager::gameState;
  if ((state != GameState::Main && state != GameState::SpaceShip) || !openFlag || !GameManager::device)
    return;
  SEController::SetSE(Sound::Device);
  if (showMode == ShowMode::ShowStay) hide();
  GameManager::device->SetGoal();
  GameManager::device->StartUpDevice();
}

}  // namespace VYR2
