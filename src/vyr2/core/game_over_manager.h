#pragma once

#include "platform/scene/object.h"

class Button;
class Label;

namespace VYR2 {

class NextArea;

// The game-over panel: continue on the spot, give up the bag and go home, or retry the boss.
class GameOverManager : public Component {
 public:
  Ref<Object> backImage, main;
  Ref<Label> continueCount;
  Ref<Button> continueButton, endButton;
  Ref<Object> retryButton;

  Ref<Object> continueDialog;
  Ref<Label> continueText1, continueText2, continueText3;
  Ref<Label> continueYesButtonText, continueNoButtonText;

  Ref<Object> gameEndDialog;
  Ref<Label> gameEndText1, gameEndText2;
  Ref<Label> gameEndYesButtonText, gameEndNoButtonText;

  // The way out of the underground ruin, for a death while it is about to collapse.
  Ref<NextArea> nextArea;

  void GameOver();

  void ContinueButtonPush();
  void ContinueYesButtonPush();
  void ContinueNoButtonPush() { backOutOf(*continueDialog); }
  void GameEndButtonPush();
  void GameEndYesButtonPush();
  void GameEndNoButtonPush() { backOutOf(*gameEndDialog); }
  void RetryButtonPush() { reviveOnTheSpot(); }

 private:
  void offerWaysOn();
  void forceOut();
  void hide();
  void ask(Object& question);
  void backOutOf(Object& question);
  void reviveOnTheSpot();
};

}  // namespace VYR2
