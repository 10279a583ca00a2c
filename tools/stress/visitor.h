#pragma once

#include "app/harness.h"
#include "platform/core/random.h"
#include "stress/trials.h"

// One launch of the game on a trial's folder, played by someone who knows nothing of it.
class Visitor : public Harness {
 public:
  // From the top of the screen: below the HUD, and above the buttons that float over things.
  static constexpr float clearRow = 215;

  explicit Visitor(const Trial& trial, bool debug = false);

  // From the boot screen through the title into the saved game of the trial's episode, or else a new one.
  void resume();
  // The monkey, with the screen drawn now and then.
  void roam(int steps);
  // Closes, answers and taps until the title is up or he walks about in view. Throws if neither comes.
  void findWayBack();

 private:
  void push(const std::string& name);
  bool walks();
  void tryAnExit();

  int episode_;
  RandomSource random_;
};
