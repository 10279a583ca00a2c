/*
 * Keeps the player going whatever the game puts in his way. carryOn is the centre: it loops in
 * waitForControl, one press of readOn at a time, until he can move, and then lets keepAlive eat or
 * recharge. Other actions call it between their own steps, so any of them can be left by SentHome
 * or EndingBegan. use and pushInTurn do not call it, which lets keepAlive use items without
 * calling itself again.
 */
#include "playthrough/vyr1/surveyor.h"

#include <fmt/format.h>

#include "common/fade.h"
#include "common/system_script.h"
#include "platform/core/clock.h"
#include "platform/ui/label.h"
#include "vyr1/items/inventory.h"
#include "vyr1/story/message.h"
#include "vyr1/story/terminal.h"
#include "vyr1/story/tutorial.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr int hungry = 90, lowBattery = 30;
constexpr float lowBuggyBattery = 0.1f;
constexpr int patience = 10 * Time::stepsPerSecond, longestScene = 5 * 60 * Time::stepsPerSecond;
constexpr int stepsPerFilmStill = 3 * Time::stepsPerSecond;
constexpr Vec2 middleOfScreen{569, 320};

bool speaking() { return Message::instance && Message::instance->showing(); }
// Ask this only once speaking() has held, as it goes straight to the instance.
bool lineTyped() { return Message::instance->endObject->activeSelf(); }
bool dead() { return HP::hp == 0; }

// A rider is not locked while a scene is being uncovered, but nothing stands in its place at first.
bool inControl() {
  // The fade is looked up last, and so only inside an area.
  return currentArea() && playerInControl() && !dead() && !speaking() &&
         Scene::find<Fade>("FadeCanvas")->cutoutRange == 0;
}

// A view that differs at every step is never saved.
std::string unsettled() { return std::to_string(Time::step()); }

// The opening and the endings have no controls that would tell one picture from the next.
std::string describeView() {
  if (speaking()) return lineTyped() ? " " + Message::instance->textObject->text : unsettled();
  // The number changes once in 3 seconds of steps, which gives a film a new view at that pace.
  if (Scene::name() == "opening" || Scene::name() == endingScene)
    return std::to_string(Time::step() / stepsPerFilmStill);
  if (!currentArea()) return "";
  const tanmatu& terminal = *tanmatu::instance;
  if (terminal.flag) return terminal.t2->object().tint.a == 1 ? terminal.t2->text : unsettled();
  if (terminal.selfflag && !terminal.selfobj2->active()) return unsettled();
  const Object& tutorial = *Tutorial::instance->window;
  if (!tutorial.active()) return "";
  // A page of pictures alone has no words of its own but its title.
  return fmt::format(" {} {}", tutorial.findChild("Heading")->get<Label>()->text,
                     tutorial.findChild("Text (1)")->get<Label>()->text);
}

// A tutorial is read to its last page. Its window may still be opening: then nothing is tapped this time.
bool readTutorial(Pilot& pilot) {
  // While there is a further page the answer is true even if the tap did not come off, so that
  // readOn presses nothing else in the meantime.
  if (!pilot.control("nextPage")) return pilot.pushIfShown("closeTutorial");
  pilot.pushIfShown("nextPage");
  return true;
}

// The number is the place in the item's own list, from 0: the third material is Bag2, the first of
// the others Tool0.
std::string cellOf(ItemId id) {
  const bool material = itemlist::of(id).isMaterial();
  const std::vector<itemdata>& list = material ? Inventory::Invent : Inventory::other;
  return fmt::format("{}{}", material ? "Bag" : "Tool",
                     std::ranges::find(list, id, &itemdata::id) - list.begin());
}

}  // namespace

std::optional<ItemId> bestPack() {
  for (const ItemId pack : {ItemId::BatteryPackL, ItemId::BatteryPackM, ItemId::BatteryPackS}) {
    if (itemlist::held(pack)) return pack;
  }
  return std::nullopt;
}

Surveyor::Surveyor(Pilot& pilot) : pilot_(pilot) {
  pilot.whereabouts = describeView;
  // The hook holds the pilot and not the surveyor, so it does not depend on how long this object
  // lives.
  pilot.clearTheWay = [&pilot] { readTutorial(pilot); };
}

// The order decides what gets the press: a waiting answer, then a fully typed line, then a
// tutorial, then whatever window can be closed. Each call makes one such press at most, and the
// caller looks at the state again.
void Surveyor::readOn() {
  pilot_.letGo();
  if (pilot_.pushIfShown(answer)) return;
  if (speaking() && lineTyped()) {
    pilot_.waitSeconds(0.6f);
    return pilot_.tap(middleOfScreen);
  }
  if (pilot_.control("next")) pilot_.waitSeconds(1);
  if (readTutorial(pilot_)) return;
  for (const char* button : {"next", "closeRecord", "selfClose", "alertClose", "close"}) {
    if (pilot_.pushIfShown(button)) return;
  }
  pilot_.wait(2);
}

void Surveyor::answerGameOver() {
  // Settled before any button is pressed, so that both taps and the return below follow the same
  // choice even if the count changes.
  const bool continues = SystemScript::continuecount > 0;
  pilot_.report(fmt::format("died in {}: {}", Scene::name(), continues ? "Continue" : "Game End"));
  pilot_.waitSeconds(1);
  pilot_.push(continues ? "CON" : "GE");
  pilot_.push(continues ? "conok" : "endok");
  if (continues) return;
  pilot_.waitSeconds(1);
  throw SentHome{};
}

void Surveyor::waitForControl() {
  for (const int64_t end = Time::step() + longestScene; !inControl();) {
    // Tested ahead of everything else, so that no press is spent on an ending; readOn would
    // otherwise go on looking for something to tap.
    if (Scene::name() == endingScene) throw EndingBegan{};
    if (Time::step() > end) pilot_.giveUp("control does not come back");
    currentArea() && dead() ? answerGameOver() : readOn();
  }
}

void Surveyor::carryOn() {
  waitForControl();
  if (Scene::name() != baseScene) keepAlive();
}

void Surveyor::keepAlive() {
  const std::optional<ItemId> pack = bestPack();
  // One need is met per call, hunger first: at 80 health and 20 battery, with food and a pack in
  // the bag, he eats now and recharges at the next carryOn.
  if (HP::hp < hungry && itemlist::held(ItemId::SpaceFood)) {
    use(ItemId::SpaceFood);
  } else if (pack && battery::Battery < lowBattery) {
    // In these two cases the menu asks whom the pack is for, and the extra tap answers it.
    playerRides() || buggy::batteryuseflag ? use(*pack, {"useMe"}) : use(*pack);
  } else if (pack && playerRides() && buggy::buggybattery < lowBuggyBattery) {
    use(*pack, {"useBuggy"});
  }
  waitForControl();
}

void Surveyor::idle(float seconds) {
  pilot_.letGo();
  // The end is fixed at the start, so time spent on messages counts towards the pause. With 0
  // seconds only the carryOn below runs.
  for (const int64_t end = Time::step() + Time::stepsFor(seconds); Time::step() < end; pilot_.wait(1))
    carryOn();
  carryOn();
}

bool Surveyor::pushInTurn(const std::vector<std::string>& controls) {
  for (const std::string& name : controls) {
    // The 10 seconds start anew for each control. An empty list succeeds at once, which is what
    // use relies on when nothing has to be answered.
    for (const int64_t end = Time::step() + patience; !pilot_.pushIfShown(name); pilot_.wait(1)) {
      // Earlier taps are not undone: a menu left open here is for readOn to close.
      if (speaking() || dead()) return false;
      if (Time::step() > end) pilot_.giveUp("\"" + name + "\" cannot be tapped");
    }
  }
  return true;
}

bool Surveyor::use(ItemId id, const std::vector<std::string>& then) {
  // He may have walked off the scene's edge by the time of the tap.
  if (!pilot_.pushIfShown("menubtn") ||
      !pilot_.waitFor([&] { return pilot_.control("act0").has_value(); }, 30))
    return false;
  return pushInTurn({itemlist::of(id).isMaterial() ? "act0" : "act1", cellOf(id), "tukau"}) &&
         pushInTurn(then);
}

void Surveyor::readTutorials() {
  // The button only opens the tutorial; its pages are read by the carryOn within idle.
  for (int tries = 0; tries < 5 && Tutorial::instance->Tutorialbtn->active(); ++tries) {
    pilot_.pushIfShown("btn_tutorial");
    idle(0.5f);
  }
}

}  // namespace VYR1
