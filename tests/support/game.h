#pragma once

#include <gtest/gtest.h>

#include "app/harness.h"
#include "platform/scene/scene.h"

// This test's own data folder, empty at first. Each test runs in a process of its own.
std::filesystem::path testDataFolder();

// The real app on the test's data folder. When it is made, the boot screen has prepared the stores.
class Game : public Harness {
 public:
  explicit Game(HarnessOptions options = {});

  // Replaces the scene with one that `builder` makes, and lets it start.
  void stage(const Action& builder);
};

// Where the main camera shows a rectangle of the field, from the top left as controls are given.
Rect onScreen(const Harness& game, const Rect& world);
// Where a canvas shows a rectangle in an object's own units.
Rect onScreen(const Object& object, const Rect& local);

// A finger held ahead of a walker to keep him going, lifted, leaves him where he is; a tap there goes on to
// its point. `x` is where the walker, or the buggy, stands.
void expectALiftedHoldStopsButATapGoesOn(Harness& game, const std::function<float()>& x);

// Runs `play` in a second process, as one launch of the app, and fails the test if that fails. The process
// has the statics that this one has now, so call it before making a `Game` here.
void inOwnProcess(const Action& play);
