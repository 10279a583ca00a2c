#pragma once

#include <array>

#include "platform/scene/object.h"
#include "vyr2/core/game_state.h"
#include "vyr2/story/clear_condition_list.h"
#include "vyr2/story/tutorial_kind.h"

class Button;
class Label;

namespace VYR2 {

class DeviceGoalTab;
class DeviceRecipeTab;
class DeviceTutorialTab;

// The handheld terminal: its frame, its four tabs and the view in which records are read.
// Each scene's device publishes itself as `GameManager::device`.
class DeviceController : public Component {
 public:
  enum class Mode { Record = 0, Goal = 1, Tutorial = 2, Recipe = 3, ViewRecordText = 4 };
  static constexpr int tabCount = 4;
  static constexpr float openHeight = 522;

  // The goal report. The first of a goal is saved and announced; `openFlag` lets a tap on its banner
  // open the device.
  static void GoalClear(ClearConditionList clearCondition, bool openFlag);
  static bool CheckGoalClear(ClearConditionList clearCondition);

  Ref<Object> deviceWindow, deviceData;
  // The back panel, whose height is animated.
  Ref<Object> backWindow;
  std::array<Ref<Object>, tabCount> modeWindows;
  std::array<Ref<Button>, tabCount> modeButtons;
  Ref<DeviceGoalTab> goalTab;
  Ref<DeviceTutorialTab> tutorialTab;
  Ref<DeviceRecipeTab> recipeTab;

  Ref<Object> recordData;
  Ref<Label> record_titleText, record_text;
  Ref<Button> record_nextButton, record_backButton;

  Mode mode = Mode::Record;

  void StartUpDevice();
  // Comes back, on the same tab, after a tutorial that was opened from it.
  void StartUpDevice_TutorialMode();
  void ViewRecordText(const std::string& title, std::vector<std::string> textList);
  void openTutorial(TutorialKind kind);

  void CloseButton();
  void CloseRecordTextButton();
  // At once, silently, and leaving the game state alone.
  void CloseGameOver();
  void SetRecord() { switchTo(Mode::Record); }
  void SetGoal() { switchTo(Mode::Goal); }
  void SetTutorial() { switchTo(Mode::Tutorial); }
  void SetRecipe() { switchTo(Mode::Recipe); }
  // Without a sound.
  void SetRecordList() { SetMode(Mode::Record); }
  void turnRecordPage(int by);

  void awake() override;

 private:
  void switchTo(Mode tab);
  void SetMode(Mode tab);
  void rebuildAndSelect(Mode tab);
  void showRecordPage();
  void open(Action opened);
  void close(Action closed);
  Routine slide(float step, Action done);

  GameState setGameState = GameState::Main;
  RoutineHandle sliding_;
  std::vector<std::string> recordPages_;
  int recordPage_ = 0;
};

}  // namespace VYR2
