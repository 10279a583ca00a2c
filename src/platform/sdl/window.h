#pragma once

#include <memory>
#include <string>

#include "platform/core/host.h"

union SDL_Event;

// The game's real window, with the machine behind it.
class Window {
 public:
  // Throws FatalError if there is no display.
  explicit Window(const std::string& title);
  ~Window();

  // The real data folder, clock, browser and so on.
  HostSetup machine(const std::string& maker, const std::string& product) const;

  // Takes events, runs the steps that are due (at most four), draws, and waits for the next step. False
  // once the window has been closed.
  bool runFrame();

 private:
  void handle(const SDL_Event& event);

  struct Parts;
  std::unique_ptr<Parts> parts_;
  double nextStep_ = 0;
  bool open_ = true;
};
