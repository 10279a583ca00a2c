#pragma once

#include "platform/scene/object.h"

class Animator;
class AudioSource;
class Label;

namespace VYR2 {

struct GoalDataBase;

// The banner of a goal that has just been reached. One goal can wait for it, across scenes too, and it waits
// while a window or a scene covers play.
class GoalAlert : public Component {
 public:
  enum class ShowMode { Hide = 0, Show = 1, ShowStay = 2 };

  // Replaces a goal that is still waiting.
  static void SetAlert(const GoalDataBase& goalData, bool _openFlag);

  ShowMode showMode = ShowMode::Hide;
  Ref<Animator> animator;
  Ref<Label> titleText, subTitleText;

  void GoalListOpen();
  // Shows a goal at random, and records nothing.
  static void TestView();

  void start() override;
  void update() override;

 private:
  void hide();

  static inline const GoalDataBase* goalAlert_setGoalData = nullptr;
  // Whether a tap may open the goal list.
  static inline bool openFlag = true;
  static inline Ref<AudioSource> audioSource;
};

}  // namespace VYR2
