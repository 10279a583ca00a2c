#pragma once

#include "platform/motion/tween.h"
#include "vyr2/core/game_state.h"
#include "vyr2/story/tutorial_kind.h"

class Animator;
class AudioSource;
class Label;

namespace VYR2 {

struct TutorialDataBase;
class TutorialWindow;

// Decides which tutorial is due, announces it and opens it. Each scene's manager publishes itself as
// `GameManager::tutorial`.
class TutorialManager : public Component {
 public:
  using TutorialKind = VYR2::TutorialKind;
  enum class Alert { NotRaised = 0, Raised = 1, AlreadyPending = 2 };

  // The tutorial that the window shows or would show next.
  static inline TutorialKind tutorialKind = TutorialKind::Tutorial1;

  // Whether it has been seen.
  static bool CheckVisibled(TutorialKind kind);
  static void AddDeviceTutorial(TutorialKind kind);
  // Null if there is none.
  static const TutorialDataBase* GetTutorialDataBase(TutorialKind kind);

  // The alert; the ship scene has none.
  Ref<Animator> alertPopup;
  Ref<Label> alertPopupText, alertTitleText, alertText;
  Ref<Object> alertAnimation;
  Ref<AudioSource> audioSource;
  // Beside the player and beside the buggy's driver.
  Ref<Object> tutorialButton, tutorialButton_buggy;
  Ref<TutorialWindow> window;

  // An alert is pending, so the buttons show.
  bool isViewing = false;

  // Raises the first alert that is due.
  void CheckTutorial();
  Alert SetAlert(TutorialKind kind);

  void OpenButton();
  void OpenFromDevice(TutorialKind kind);
  // Shows it only the first time.
  void OpenFromSpaceShipScene(TutorialKind kind);
  void Close();

  void awake() override;
  void start() override;
  void update() override;

 private:
  void CheckTutorialStart();
  // False if there is no such tutorial.
  bool choose(TutorialKind kind);
  void Open();
  void showAlert();
  void hideAlert();
  void showAndRemember();

  TutorialKind alertKind = TutorialKind::None;
  GameState setGameState = GameState::Main;
  const TutorialDataBase* setTutorialDataBase = nullptr;
  Tween alertFade_;
  // A tutorial has just been closed, so an alert now follows it.
  bool followsAnother_ = false;
};

}  // namespace VYR2
