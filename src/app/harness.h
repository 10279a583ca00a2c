#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

class Object;
class OffscreenDisplay;

struct HarnessOptions {
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  bool english = false;  // the system's language
  int width = 1138, height = 640;
  double elapsed = 0;  // seconds added to the clock's fixed start
  bool debug = false;
};

// A widget, or a point of the field that answers a tap (an exit's arrow, a person to talk to).
struct VisibleControl {
  std::string name, text;
  Rect box;  // design pixels from the top left
  Vec2 tapPoint;
  Object* object = nullptr;  // good until the next step
  // "control" for a widget, else the tag of the field's tap point.
  std::string kind = "control";
  bool covered = false;  // wholly under something else, so that a tap never reaches it
};

struct Sight {
  std::vector<std::string> texts;
  // Those that a tap would reach: the widgets, and the field's points such as exit arrows.
  std::vector<VisibleControl> controls, tapPoints;
};

// Runs the real app from its boot screen, without a window or a sound device, as fast as it can. Points
// are design pixels from the top left. What cannot be done throws `FatalError`. One to a process.
class Harness {
 public:
  explicit Harness(HarnessOptions options);
  ~Harness();

  void wait(int steps);
  void waitSeconds(float seconds);
  // Steps until the condition holds; false if it has not within `maxSteps`.
  bool waitFor(const std::function<bool()>& condition, int maxSteps = 3600);
  void until(const std::string& scene, int maxSteps = 3600);

  // Each takes one step.
  void press(Vec2 at);
  void move(Vec2 to);
  void release();
  // A press, a release and one more step.
  void tap(Vec2 at);
  // Taps the visible control of that name (or else with that text); `nth` picks among several.
  void tap(const std::string& name, int nth = 0);
  void hold(const std::string& name, int steps);
  void key(const std::string& name);
  void type(const std::string& text);
  void monkey(int steps);

  // Where the main camera shows a point of the field.
  Vec2 onScreen(Vec2 world) const;
  std::optional<VisibleControl> control(const std::string& name, int nth = 0) const;
  // Whether a visible text holds these words.
  bool shows(const std::string& words) const;
  Sight look() const;
  // Every widget and tap point that is shown, also those that lie wholly under another.
  std::vector<VisibleControl> tappables() const;
  void shot(const std::filesystem::path& file);
  void draw();

  // Shortcuts: a scene loaded at once, and a jump of the wall clock.
  void loadScene(const std::string& name);
  void skipClock(double seconds) { options_.elapsed += seconds; }
  // As closing the window does.
  void quit();

  const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

  std::function<void()> afterEachStep;
  std::vector<std::string> openedAddresses, messageBoxes;
  bool reachable = true;

 private:
  VisibleControl require(const std::string& name, int nth) const;

  HarnessOptions options_;
  std::unique_ptr<OffscreenDisplay> display_;
  Vec2 pointer_;
  uint64_t monkeyRuns_ = 0;
};
