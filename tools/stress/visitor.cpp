/*
 * Plays the game through its controls, as a player without knowledge of it would. `resume` goes
 * from the title into a game, `roam` lets the monkey loose, and `findWayBack` then tries buttons
 * and places until the start button is on the title or a press on the field moves the player. Its
 * own choices come from `random_`, seeded like the game with the trial's number, so that a trial
 * can be repeated.
 */
#include "stress/visitor.h"

#include <fmt/format.h>
#include <array>

#include "platform/core/clock.h"
#include "platform/core/host.h"
#include "platform/input/input.h"
#include "platform/io/text.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "vyr1/world/areas.h"
#include "vyr1/world/player.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/game_manager.h"

namespace {

using G = VYR2::GameManager;

constexpr int stepsBetweenDrawings = 2000;
// Half an hour of game time, counted in steps and not by the wall clock.
constexpr int patience = 30 * 60 * Time::stepsPerSecond;

// What a press on the field would move now, if anything.
Ref<Object> freeMover() {
  // An area of the first episode decides which game is asked. The result is empty while a press
  // would move nobody.
  if (VYR1::currentArea()) return VYR1::playerInControl() ? &VYR1::move::instance->object() : nullptr;
  if (!G::targetPlayer || G::gameState != VYR2::GameState::Main) return nullptr;
  return G::playerIsRiding() ? G::targetBuggy->object() : G::targetPlayer->object();
}

// A part of the name is enough and case does not count: "BackButtonPush" leads out by its "back".
bool leadsOut(const VisibleControl& control) {
  const std::string name = lowerCase(control.name);
  const auto says = [&](const char* word) { return name.find(word) != name.npos; };
  return std::ranges::any_of(std::array{"close", "back", "skip", "cancel", "getoff"}, says);
}

}  // namespace

Visitor::Visitor(const Trial& trial, bool debug)
    : Harness({.dataFolder = trial.folder,
               .seed = static_cast<uint64_t>(trial.number),
               .english = trial.number % 3 == 0,
               .debug = debug}),
      episode_(trial.episode()),
      random_(trial.number) {}

void Visitor::push(const std::string& name) {
  waitSeconds(1);
  tap(name);
}

void Visitor::resume() {
  until("title");
  if (episode_ == 2) push("ChangeGameVersionButtonPush");
  push("StartBtn");
  if (control("ContinueYesBtn")) push("ContinueYesBtn");
  if (control("StartSelect_Continue")) {
    push("StartSelect_Continue");
    const auto slots = {"SelectAuto", "SelectData1", "SelectData2"};
    // The search stops before the last slot, which is therefore taken untested if neither of the
    // others is there.
    push(*std::find_if(slots.begin(), slots.end() - 1, [&](const char* slot) { return control(slot); }));
  }
  ::require(waitFor([] { return Scene::name() != "title"; }), "the title does not start the game");
  waitSeconds(1);
}

void Visitor::roam(int steps) {
  // 5000 steps are played as 2000, 2000 and 1000, with a drawing after each part.
  for (; steps > 0; steps -= stepsBetweenDrawings) {
    monkey(std::min(steps, stepsBetweenDrawings));
    draw();
  }
}

// Tries out whether the player has control, by moving him. A press where he already stands gives
// false as well, so one false proves nothing and `findWayBack` asks again.
bool Visitor::walks() {
  const Ref<Object> mover = freeMover();
  if (!mover) return false;
  const float from = mover->x();
  press({random_.range(0.f, Screen::width), clearRow});
  waitSeconds(0.5f);
  release();
  // The mover is tested again, since its object may have gone during the half second.
  return mover && mover->x() != from && Camera::main()->sees(Rect::around(mover->position().xy(), {1, 1}));
}

void Visitor::tryAnExit() {
  std::vector<VisibleControl> controls = look().controls;
  if (random_.range(0, 2) == 0) std::erase_if(controls, std::not_fn(leadsOut));
  // One number more than there are controls: the highest means a tap anywhere. With no controls it
  // is the sole choice.
  const auto choice = static_cast<size_t>(random_.range(0, static_cast<int>(controls.size()) + 1));
  const Vec2 anywhere{random_.range(0.f, Screen::width), random_.range(0.f, Screen::height)};
  tap(choice < controls.size() ? controls[choice].tapPoint : anywhere);
  wait(random_.range(5, 30));
}

void Visitor::findWayBack() {
  // The state is checked before each try, so a game that is already in order is not tapped.
  for (const int64_t end = Time::step() + patience; Time::step() < end; tryAnExit()) {
    if (Scene::name() == "title" ? control("StartBtn").has_value() : walks()) return;
  }
  // The trial's folder is kept when it fails, and the picture with it.
  shot(dataFolder() / "stuck.png");
  throw FatalError(fmt::format("stuck in {} (see {}/stuck.png)", Scene::name(), dataFolder().string()));
}
