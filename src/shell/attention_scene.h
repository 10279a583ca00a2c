#pragma once

#include "platform/motion/tween.h"

// The boot screen: prepares the stores and the language, shows two caution pages, and loads the title.
class AttentionScene : public Component {
 public:
  Ref<Object> canvasGroup;
  Ref<Object> attentionJP, attentionEN, attentionJP2, attentionEN2;

  void start() override;
  void update() override;

 private:
  enum Phase { FirstIn, FirstHold, FirstOut, SecondIn, SecondHold, SecondOut };

  static constexpr float slowFade = 2, hurriedFade = 0.5f, holdTime = 3;

  void showPage(int page);
  void begin(int phase);
  void complete();
  bool holding() const { return fadeMode == FirstHold || fadeMode == SecondHold; }

  Tween sequence;
  int fadeMode = FirstIn;
  float fadeTime = slowFade;
  bool firstPlaying = true;
  bool touchFlag = true;
};
