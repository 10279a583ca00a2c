#pragma once

#include "platform/scene/object.h"

class Button;
class Label;
class Slider;

namespace VYR1 {
class move;
class cameramove;
}  // namespace VYR1

// The settings page of the title and of episode 1's field. It loads the volumes when it is shown and saves
// them when it is hidden.
class menusetting : public Component {
 public:
  Ref<Slider> bgmSlider, seSlider;
  Ref<Button> jpBtn, enBtn;
  Ref<Object> creditWindow, creditWindow_vyr2;
  Ref<Object> deleteWindow;
  // Question, yes, no.
  std::array<Ref<Label>, 3> languageObjects;

  // Only in the field.
  Ref<Object> gameEndDialog;
  Ref<Label> dialogText, gameEndButtonText, gameEndDialog_yes, gameEndDialog_no;
  Ref<VYR1::cameramove> save_cameramove;
  Ref<VYR1::move> save_move;

  void bgmPlusBtn() { nudge(*bgmSlider, 1); }
  void bgmMinusBtn() { nudge(*bgmSlider, -1); }
  void sePlusBtn() { nudge(*seSlider, 1); }
  void seMinusBtn() { nudge(*seSlider, -1); }
  void volumeResetBtn();
  void setVolume();
  void changeJapanese();
  void changeEnglish();
  void creditBtn();
  void creditCloseBtn();
  void appsBtn();
  void deleteDataBtn();
  void deleteYesBtn();
  void deleteNoBtn();
  void GameEndButton();
  void GameEndYesButton();
  void GameEndNoButton();

  menusetting();
  void onEnable() override;
  void onDisable() override;
  void onSceneChange() override { dataDelete(); }
  void onQuit() override { dataDelete(); }

 private:
  void nudge(Slider& slider, float by);
  void changeLanguage(int language);
  void savePosition();
  void saveRun();
  void dataDelete();

  bool deletebtnflag = true;
  bool deleteOnLeaving_ = false;
};
