/*
 * Plays the app by pointer on behalf of the episodes, and gives up with a picture when it is
 * stuck. A hook after each step watches the length of the run, the scene to quit in and the views
 * to save, so its exceptions can come out of any call that steps the game. Pushes repeat until the
 * control holds still or patience runs out.
 */
#include "playthrough/pilot.h"

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/host.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace {

constexpr int patience = 10 * Time::stepsPerSecond;
constexpr int stepsBetweenLooks = 12;
constexpr int stepsBeforeQuitting = 5 * Time::stepsPerSecond;
constexpr double longestRun = 12 * 60 * 60;

}  // namespace

Pilot::Pilot(HarnessOptions options, std::filesystem::path shots)
    : Harness(std::move(options)), shots_(std::move(shots)) {
  if (!shots_.empty()) std::filesystem::create_directories(shots_);
  afterEachStep = [this] {
    if (Time::seconds() > longestRun) giveUp("the run does not end");
    // The count rises only in that scene. Testing for equality throws just once, so the steps of a
    // later quit cannot throw again.
    if (Scene::name() == lastScene && ++stepsInLastScene_ == stepsBeforeQuitting) throw LastSceneReached{};
    if (!shots_.empty() && Time::step() % stepsBetweenLooks == 0) watchView();
  };
}

// Each place, window and line is saved the first time that it has stood still for a moment.
void Pilot::watchView() {
  std::string view = Scene::name() + (whereabouts ? whereabouts() : "");
  for (const VisibleControl& shown : look().controls) {
    if (!shown.object->getInParents<Canvas>()->inWorld) view += " " + shown.name;
  }
  // A view counts once two looks in a row agree: A, B, B saves B at the third look. It is entered
  // as seen only then, so a passing view can still be saved later.
  if (std::exchange(view_, view) != view || !seen_.insert(view).second) return;
  shot(shots_ / fmt::format("{:04}-{}.png", ++shotCount_, Scene::name()));
}

bool Pilot::pushIfShown(const std::string& name, int nth) {
  letGo();
  const auto before = control(name, nth);
  if (!before) return false;
  // When saving pictures, 24 steps hold two looks, so a view that stands still is saved before the
  // tap changes it.
  wait(shots_.empty() ? 1 : 2 * stepsBetweenLooks);
  const auto now = control(name, nth);
  // Gone, or still moving: the tap could miss, so the caller has to try again.
  if (!now || (now->tapPoint - before->tapPoint).length() > 2) return false;
  tap(now->tapPoint);
  return true;
}

void Pilot::push(const std::string& name, int nth) {
  for (const int64_t end = Time::step() + patience; !pushIfShown(name, nth); wait(2)) {
    // Checked only after a failed try, so there is at least one.
    if (Time::step() > end) giveUp("\"" + name + "\" cannot be tapped");
    if (clearTheWay) clearTheWay();
  }
}

void Pilot::point(Vec2 at) { Input::held() ? move(at) : press(at); }

void Pilot::letGo() {
  if (Input::held()) release();
}

void Pilot::startFromTitle(int episode) {
  until("title");
  if (episode == 2) push("ChangeGameVersionButtonPush");
  waitSeconds(1);
  push("StartBtn");
}

void Pilot::report(const std::string& progress) const {
  // Game time, not real time: 3,725 seconds print as 1:02:05.
  const int64_t seconds = Time::step() / Time::stepsPerSecond;
  fmt::print("{}:{:02}:{:02}  {}\n", seconds / 3600, seconds / 60 % 60, seconds % 60, progress);
  std::fflush(stdout);
}

void Pilot::giveUp(const std::string& why) {
  const std::filesystem::path picture = (shots_.empty() ? dataFolder() : shots_) / "stuck.png";
  shot(picture);
  throw FatalError(fmt::format("stuck in {} {}: {} (see {})", Scene::name(), whereabouts ? whereabouts() : "",
                               why, picture.string()));
}
