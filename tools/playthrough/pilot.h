#pragma once

#include <set>

#include "app/harness.h"

// A player's hands and eyes on the real app: of the harness it offers the pointer and nothing else.
class Pilot : private Harness {
 public:
  // With a folder for shots, it saves a picture whenever what is on view has changed and come to rest.
  Pilot(HarnessOptions options, std::filesystem::path shots);

  using Harness::control;
  using Harness::hold;
  using Harness::move;
  using Harness::onScreen;
  using Harness::press;
  using Harness::quit;
  using Harness::release;
  using Harness::shows;
  using Harness::tap;
  using Harness::wait;
  using Harness::waitFor;
  using Harness::waitSeconds;

  // Waits until the control can be tapped and has stopped sliding, and taps it.
  void push(const std::string& name, int nth = 0);
  // Taps it only if it can be tapped now.
  bool pushIfShown(const std::string& name, int nth = 0);
  // Holds the pointer at a point, whether or not it is down already.
  void point(Vec2 at);
  void letGo();
  // Passes the boot screen and presses START on the half of episode 1 or 2.
  void startFromTitle(int episode);

  void report(const std::string& progress) const;
  // Leaves a picture, and ends the run.
  [[noreturn]] void giveUp(const std::string& why);

  // Names the place and the spoken line, for reports and to tell one view from the next.
  std::function<std::string()> whereabouts;
  // Closes whatever may have come up by itself in front of a control that is waited for.
  std::function<void()> clearTheWay;
  // If set, the run is cut short a few seconds into that scene, by throwing `LastSceneReached`.
  std::string lastScene;
  struct LastSceneReached {};

 private:
  void watchView();

  std::filesystem::path shots_;
  std::string view_;
  std::set<std::string> seen_;
  int shotCount_ = 0, stepsInLastScene_ = 0;
};
