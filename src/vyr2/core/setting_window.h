#pragma once

#include "vyr2/core/save_data_cell.h"

class Slider;

namespace VYR2 {

class DialogWindow;

// The menu's settings page: volumes, credits, saving by hand, leaving the game and deleting it.
// The volumes are read when it is shown and saved when it is hidden.
class SettingWindow : public Component {
 public:
  // On a title screen it has the language buttons in place of Game End.
  bool titleSceneFlag = false;
  Ref<Slider> musicVolumeSlider, seVolumeSlider;
  Ref<Button> japaneseButton, englishButton;
  Ref<Label> GameEndButtonText;
  Ref<DialogWindow> dialogWindow;
  Ref<Object> creditWindow, saveWindow;
  std::vector<SaveDataCell> saveDataCells;

  void UpMusicVolume() { nudge(*musicVolumeSlider, 1); }
  void DownMusicVolume() { nudge(*musicVolumeSlider, -1); }
  void UpSeVolume() { nudge(*seVolumeSlider, 1); }
  void DownSeVolume() { nudge(*seVolumeSlider, -1); }
  void RsetVolume();
  void SetVolume();

  void JapaneseButtonPush();
  void EnglishButtonPush();
  void OpenCreditWindow();
  void CloseCreditWindow();
  void AppsButtonPush();
  void GameEndButtonPush();
  void DeleteDataButtonPush();
  void OpenSaveWindow();
  void CloseSaveWindow();
  void SetSaveData();

  void onEnable() override;
  void onDisable() override;
  void onSceneChange() override { deleteIfAsked(); }
  void onQuit() override { deleteIfAsked(); }

 private:
  void nudge(Slider& slider, float by);
  void setSliders(float music, float effects);
  void askToSave(SaveDataManager::DataKind kind, bool overwrite);
  void leaveForTitle();
  void deleteIfAsked();

  bool deleteOnLeaving_ = false;
};

}  // namespace VYR2
