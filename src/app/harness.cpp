/*
 * Drives the app step by step in place of a window: the constructor boots it with a host whose
 * clock, reachability, opened addresses and message boxes are tied to the harness's own fields.
 * Input goes in through `InputFeed`, and each gesture ends in `wait`, which advances the engine so
 * that the input takes effect. Points come in measured from the top left and are flipped for the
 * engine; results are flipped back.
 */
#include "app/harness.h"

#include <fmt/format.h>

#include "app/app.h"
#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/motion/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/sdl/offscreen_display.h"

namespace {

constexpr DateTime clockStart{2030, 4, 1, 9, 0, 0};

// Its own inverse, so one function converts both ways: were the height 640, a y of 100 would
// become 540, and 540 become 100.
Vec2 flipped(Vec2 at) { return {at.x, Screen::height - at.y}; }

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  Files::flushToDisk = false;
  // The callbacks capture `this`, so the harness must outlive any call the host makes to them.
  bootApp({.dataFolder = options_.dataFolder,
           .device = {.english = options_.english},
           .debug = options_.debug,
           .localSeconds =
               [this] {
                 // Summed anew at each call, so `skipClock` shows at once: with 3600 elapsed and 5
                 // seconds run, the clock reads 10:00:05.
                 return static_cast<double>(clockStart.toSeconds()) + options_.elapsed + Time::seconds();
               },
           .reachable = [this] { return reachable; },
           .openAddress = [this](const std::string& address) { openedAddresses.push_back(address); },
           .messageBox = [this](const std::string& message) { messageBoxes.push_back(message); }},
          options_.seed);
  wait(1);
}

Harness::~Harness() { Engine::shutDown(); }

void Harness::wait(int steps) {
  for (int i = 0; i < steps; ++i) {
    Engine::step();
    // A window draws after its steps, and drawing poses the figures of the field. What the harness reports,
    // and where the next tap lands, must not depend on whether a picture was taken.
    Animator::poseAll();
    if (afterEachStep) afterEachStep();
  }
}

void Harness::waitSeconds(float seconds) { wait(static_cast<int>(Time::stepsFor(seconds))); }

bool Harness::waitFor(const std::function<bool()>& condition, int maxSteps) {
  // Tests before the first step and once more after the last, so a `maxSteps` of 3 gives four
  // tests and 0 still gives one.
  for (int i = 0; i < maxSteps; ++i, wait(1)) {
    if (condition()) return true;
  }
  return condition();
}

void Harness::until(const std::string& scene, int maxSteps) {
  if (!waitFor([&] { return Scene::name() == scene; }, maxSteps)) {
    throw FatalError(fmt::format("\"{}\" has not come after {} steps; the scene is \"{}\"", scene, maxSteps,
                                 Scene::name()));
  }
  wait(1);
}

void Harness::press(Vec2 at) {
  pointer_ = at;
  InputFeed::mouseButton(0, true, flipped(at));
  wait(1);
}

void Harness::move(Vec2 to) {
  pointer_ = to;
  InputFeed::mouseMove(flipped(to));
  wait(1);
}

void Harness::release() {
  // Lets go where the last press or move left the pointer.
  InputFeed::mouseButton(0, false, flipped(pointer_));
  wait(1);
}

void Harness::tap(Vec2 at) {
  // A press still held would merge with the new one, so it is let go first, which costs one step
  // more.
  if (Input::held()) release();
  press(at);
  release();
  wait(1);
}

VisibleControl Harness::require(const std::string& name, int nth) const {
  if (const auto found = control(name, nth)) return *found;
  std::string others;
  for (const VisibleControl& other : look().controls) others += " " + other.name;
  throw FatalError(
      fmt::format("no control \"{}\" can be tapped in \"{}\"; there are:{}", name, Scene::name(), others));
}

void Harness::tap(const std::string& name, int nth) { tap(require(name, nth).tapPoint); }

void Harness::hold(const std::string& name, int steps) {
  press(require(name, 0).tapPoint);
  // `press` has already taken one step, so the control is down for `steps` steps in all; a count
  // of 1 or less adds none.
  wait(steps - 1);
  release();
}

void Harness::key(const std::string& name) {
  InputFeed::key(name, true);
  InputFeed::key(name, false);
  wait(2);
}

void Harness::type(const std::string& text) {
  InputFeed::text(text);
  wait(1);
}

Vec2 Harness::onScreen(Vec2 world) const { return flipped(Camera::main()->worldToScreen(world)); }

void Harness::draw() {
  // Made at the first picture and then kept, so a run that takes none never creates a display.
  if (!display_) display_ = std::make_unique<OffscreenDisplay>(options_.width, options_.height);
  display_->draw();
}

void Harness::shot(const std::filesystem::path& file) {
  draw();
  display_->save(file);
}

void Harness::loadScene(const std::string& name) {
  Scene::load(name);
  wait(2);
}

void Harness::quit() { Engine::quit(); }
