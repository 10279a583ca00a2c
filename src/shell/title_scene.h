#pragma once

#include "common/fade.h"
#include "vyr2/core/save_data_cell.h"

class Animator;
class AudioSource;
class Label;

// The title: both episodes on one wide background (title_switch.cpp), and every road from it into an
// episode (title_roads.cpp).
class TitleScene : public Component {
 public:
  // The background's x while the title rests on episode 2; on episode 1 it is 0.
  static constexpr float secondHalfX = -1138;

  Ref<Object> optionwin;
  // Star i stands for ending i + 1.
  std::vector<Ref<Animator>> clearStars, clearStars_ver2;
  Ref<Object> titleBackGround;
  Ref<Label> versionText;
  // What shows only on the episode-2 half, and only on the episode-1 half.
  Ref<Object> toVer1Button, toVer2Button;
  Ref<Object> canvasGroup;
  Ref<AudioSource> audio_ver1, audio_ver2;
  Ref<Fade> fade;
  Ref<Object> vyr2InfoWindow;
  std::array<Ref<Label>, 2> vyr2InfoText;

  Ref<Object> continueWindow;
  // Question, explanation, start afresh, take over.
  std::array<Ref<Label>, 4> languageObjects;
  Ref<Object> startSelectWindow, loadWindow;
  std::vector<VYR2::SaveDataCell> saveDataCells;
  Ref<Object> vyr2Attention;
  Ref<Object> strongerNewGameButton, strongerNewGameDialog;

  void ChangeGameVersionButtonPush();
  void OptionBtn();
  void OptionCloseBtn();
  void CloseVYR2InfoWindow();

  void StartBtn();
  void ContinueYesBtn();
  void ContinueNoBtn();
  void ContinueCloseBtn();
  void OpenStartSelectWindow();
  void CloseStartSelectWindow();
  void StartSelect_First();
  void StartSelect_Continue();
  void StartSelect_StrongerNewGame();
  void StrongerNewGame_Yes();
  void StrongerNewGame_No();
  void CloseSaveWindow();

  static void AllSaveDataResetVYR1();
  static void AllSaveDataResetVYR2();

  void awake() override;
  void start() override;
  void update() override;

 private:
  static constexpr float fadeStep = 0.05f;

  static bool onSecondHalf();

  void InfoCheck();
  void VYR1TitlePosition() { restOn(false); }
  void VYR2TitlePosition() { restOn(true); }
  void restOn(bool second);
  void showArrowOf(bool second);
  void followPointer();
  void beginSwitch();
  Routine TitleBackScroll();
  Routine TitleBackScroll2();
  Routine MusicFade();
  AudioSource& track(bool second) const;

  void startEpisode1();
  void startEpisode2();
  void askAboutCarryOver();
  void leave(Action whenCovered);
  void VYR2MoverScene(std::string sceneName);
  void OpenSaveWindow();
  void loadSlot(VYR2::SaveDataManager::DataKind kind);

  bool btntouchflag = true;
  float maxVolume = 0;
  Vec2 touchStartPosition;
  float backgroundPosition = 0;
  // The title rests on a half: no switch, snap-back or scene change is running.
  bool scrollAccept = true;
  // The present press may not drag.
  bool isTouchDown = false;
  bool windowOpenFlag = false;
};
