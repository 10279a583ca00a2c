#pragma once

#include "platform/scene/object.h"

class Label;

namespace VYR1 {

// The banner that slides in for a cleared goal, on "GoalCanvas". A second goal takes over the first one's
// banner, and what is left of its time. While a window, a story message or the tutorial's large title lies
// over its place, a goal waits, and one that is arriving or shown goes back to wait; the last to wait shows
// once it is free.
class Goal : public Component {
 public:
  enum class Mode { Hidden, SlidingIn, Shown, SlidingOut };

  static inline Ref<Goal> instance;

  Ref<Object> alert;
  Ref<Label> title, hosoku;
  Mode _alertmode = Mode::Hidden;
  // The banner's y when hidden and when shown.
  float _alertStartPos = 440, _alertEndPos = 284;

  void visibleAlert(int id);
  void hideAlert();
  // A tap on the banner: opens the own terminal on its goals. A press of a run of taps that began before it
  // came to rest does nothing: it was meant for what lay there before, such as the story message that it
  // waited for, by a finger that taps on at its pace until it stops to look.
  void visibleGoalList();

  void awake() override { instance = this; }
  void update() override;

 private:
  void slideIn(float& y);
  void slideOut(float& y);
  void show(int id);
  // Sends an arriving or shown banner back to wait while its place is taken.
  void makeWay();

  static constexpr int nothingWaits = -1;
  int waiting = nothingWaits;  // the goal that is to show
  int showing = nothingWaits;

  bool _alertBackFlag = false;  // it was tapped away
};

}  // namespace VYR1
