/*
 * Plays the field part of VYR2 by presses on the screen, chosen from what GameManager and the
 * scene show. Walking comes down to stepToward, which points the finger beside him and then calls
 * carryOn, where scenes, game overs and his own needs get their turn. Either may throw SentHome or
 * EndingBegan, which cuts short whatever was under way. Items are used through a wait that skips
 * keepAlive, so using one does not start another.
 */
#include "playthrough/vyr2/explorer.h"

#include <fmt/format.h>
#include <array>

#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/scene/shape.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "playthrough/vyr2/route.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {
namespace {

using G = GameManager;

constexpr int patience = 20 * Time::stepsPerSecond, longestScene = 15 * 60 * Time::stepsPerSecond;

Object& mover() { return G::playerIsRiding() ? G::targetBuggy->object() : G::targetPlayer->object(); }

// A point above or below `x` on the screen where the finger presses nothing but the field.
Vec2 clearPoint(float x) {
  // The rows are measured from the top, while Pointer::at counts from the bottom, hence the
  // subtraction. If all four are covered, 215 is used regardless.
  constexpr std::array<float, 4> rowsFromTop{215, 470, 100, 620};
  const auto row = std::ranges::find_if(rowsFromTop, [&](float y) {
    const std::string tag = Pointer::at({x, Screen::height - y}).tag;
    return tag != "ui" && tag != "EventObject" && !tag.ends_with("_arrow");
  });
  return {x, row == rowsFromTop.end() ? rowsFromTop[0] : *row};
}

std::string describeView() {
  const auto story = Scene::find<EventManager>();
  std::string view =
      Scene::name() == "Main_VYR2" ? fmt::format("{} {}", enumName(G::area), enumName(G::gameState)) : "";
  if (story && story->speaking())
    view += story->typing() ? std::to_string(Time::step()) : " " + story->quoteText->text;
  return story ? view + story->textEffectText->text : view;
}

}  // namespace

bool flagOn(EventFlagList flag) { return EventManager::CheckFlag(flag); }
int inBag(ItemList kind) { return ItemManager::GetInventoryCount(kind); }
int owned(ItemList kind) { return ItemManager::GetItemHaveCount(kind); }

Explorer::Explorer(Pilot& pilot) : pilot_(pilot) {
  pilot.whereabouts = describeView;
  pilot.clearTheWay = [&pilot] { pilot.pushIfShown("CloseTutorial"); };
}

float Explorer::x() { return mover().x(); }

// Makes one move at most, and waitForControl calls it until control returns. A choice comes first,
// then a line that has finished typing, then the first of the three buttons on show.
void Explorer::readOn() {
  const auto story = Scene::find<EventManager>();
  if (story && story->choosing()) return pilot_.push("Choice", choice);
  pilot_.letGo();
  if (story && story->speaking() && !story->typing()) {
    pilot_.waitSeconds(0.6f);
    return pilot_.tap(Vec2{569, 300});
  }
  for (const char* button : {"NextButton", "CloseTutorial", "CloseRecordTextButton"}) {
    if (pilot_.pushIfShown(button)) return;
  }
  pilot_.wait(5);
}

void Explorer::answerGameOver() {
  const auto answered = [&](const char* button, const char* confirmation) {
    if (!pilot_.pushIfShown(button)) return false;
    if (confirmation) pilot_.push(confirmation);
    pilot_.report(fmt::format("died in {}: {}", enumName(G::area), button));
    return true;
  };
  if (answered("RetryButtonPush", nullptr) || answered("ContinueButtonPush", "ContinueYesButtonPush")) return;
  // The game is given up only when no continue is left. Otherwise this just waits, and
  // waitForControl asks again, since the buttons may not be up yet.
  if (G::continueCount > 0 || !answered("GameEndButtonPush", "GameEndYesButtonPush")) return pilot_.wait(5);
  waitForControl();
  throw SentHome{};
}

void Explorer::waitForControl() {
  for (const int64_t end = Time::step() + longestScene;
       !G::targetPlayer || G::gameState != GameState::Main;) {
    if (Scene::name() == "EndingScene_VYR2") throw EndingBegan{};
    if (Time::step() > end) pilot_.giveUp("control does not come back");
    G::gameState == GameState::GameOver ? answerGameOver() : readOn();
  }
}

void Explorer::carryOn() {
  waitForControl();
  if (std::abs(pilot_.onScreen(mover().position().xy()).y - Screen::height / 2) > Screen::height / 2)
    pilot_.giveUp("he is out of the picture");
  if (caresForHimself && G::area != AreaList::BaseCamp) keepAlive();
}

// Each need uses one item at most per call, the first kind in its list that is in the bag. At life
// 60 with no SpaceFood a Potion goes, and the next carryOn looks again.
void Explorer::keepAlive() {
  using enum ItemList;
  const auto useAny = [&](std::initializer_list<ItemList> kinds) {
    const auto kind = std::ranges::find_if(kinds, inBag);
    if (kind != kinds.end()) use(*kind);
  };
  if (G::life <= 0) return;
  if (G::life < 70) useAny({SpaceFood, Potion, MedicalHerbs});
  if (G::battery < 15) useAny({BatteryPackS, BatteryPackM, BatteryPackL});
  if (G::exposedToClimate()) useAny({G::areaTemperature == AreaTemperature::hot ? BlueDrink : RedDrink});
}

void Explorer::use(ItemList kind, bool onBuggy) {
  if (!pilot_.pushIfShown("MenuButtonTap") || G::gameState != GameState::MenuOpen) return waitForControl();
  pilot_.push("BagTab");
  const std::vector<ItemData> bag = ItemManager::GetBagItemDatas();
  // Slots are named by place in the bag list, so the third row is Bag2. The kind must be in the
  // bag, which keepAlive and mount check first.
  pilot_.push("Bag" + std::to_string(std::ranges::find(bag, kind, &ItemData::itemList) - bag.begin()));
  pilot_.push("popupButton1");
  if (buggyIsAtHand() && kind <= ItemList::BatteryPackS) pilot_.push(onBuggy ? "ToBuggy" : "ToMe");
  pilot_.push("MenuButtonTap");
  waitForControl();
}

// Counts what the bag could still restore as if it were already used. If the way home costs 50
// battery on foot, he wants 50 * 1.1 + 45 = 100 in all, or riding 50 * 0.6 + 45 = 75. Kinds up to
// BatteryPackS count as battery, so the order of ItemList matters here and in use.
bool Explorer::shouldTurnBack() const {
  float battery = G::battery, life = G::life;
  for (const ItemData& row : ItemManager::GetBagItemDatas()) {
    const bool pack = row.itemList <= ItemList::BatteryPackS;
    (pack ? battery : life) +=
        static_cast<float>(ItemManager::GetItemDataBase(row.itemList).restores * row.inventoryCount);
  }
  const Route home = routeTo(G::area, x(), AreaList::BaseCamp);
  const float wayHome = home.batteryOnFoot * (G::playerIsRiding() ? 0.6f : 1.1f);
  // It is twice as fast as he is, and a unit lasts three seconds.
  const bool buggyLow = G::playerIsRiding() && G::buggyBattery < home.secondsOnFoot / 6 + 12;
  // For 60 seconds on foot the buggy needs 60 / 6 + 12 = 22 units: 30 seconds of riding take 10,
  // and 12 stay in reserve.
  return battery < wayHome + 45 || life < 70 || buggyLow || ItemManager::freeWeight() < 4;
}

void Explorer::idle(float seconds) {
  pilot_.letGo();
  for (const int64_t end = Time::step() + Time::stepsFor(seconds); Time::step() < end; pilot_.wait(1))
    carryOn();
  carryOn();
}

void Explorer::stepToward(float target) {
  constexpr float reach = 1.5f;
  pilot_.point(clearPoint(pilot_.onScreen({x() + std::clamp(target - x(), -reach, reach), 0}).x));
  carryOn();
}

bool Explorer::walkTo(float target) {
  constexpr float closeEnough = 0.25f;
  carryOn();
  const AreaList area = G::area;
  float best = std::abs(target - x());
  for (int stalled = 0; stalled < patience && best > closeEnough && G::area == area; ++stalled) {
    stepToward(target);
    // Only a new shortest distance counts as progress, so pacing to and fro before an obstacle
    // still runs out of patience.
    if (std::abs(target - x()) >= best) continue;
    best = std::abs(target - x());
    stalled = 0;
  }
  pilot_.letGo();
  return G::area == area && best <= closeEnough;
}

void Explorer::takeExit(const ExitPlan& exit) {
  const AreaList area = G::area;
  if (!walkTo(exitX(planOf(area), exit)) || isSide(exit.side)) return;
  const Ref<Object> arrow = Scene::find("To" + std::string(enumName(exit.to)))->findChild("Arrow");
  pilot_.waitFor(
      [&] { return pilot_.point(pilot_.onScreen(arrow->position().xy())), G::gameState != GameState::Main; },
      60);
  pilot_.letGo();
  carryOn();
}

void Explorer::goTo(AreaList target) {
  carryOn();
  for (int failures = 0; G::area != target;) {
    while (pilot_.pushIfShown("tutorialButton")) idle(0.5f);
    const AreaList area = G::area;
    // Only the first exit is used, and the route is worked out anew from wherever he then stands,
    // be it the next area or the same one after a failure.
    takeExit(*routeTo(area, x(), target).firstExit);
    if (G::area != area) {
      failures = 0;
    } else if (++failures > 5) {
      pilot_.giveUp(fmt::format("the way to {} is shut", enumName(target)));
    } else if (G::playerIsRiding()) {
      // Something clings to the buggy.
      dismount();
      idle(10);
      mount();
    }
  }
  // A script may be due on arrival.
  idle(0.6f);
}

void Explorer::mount() {
  for (int tries = 0; !G::playerIsRiding(); ++tries) {
    if (tries > 10) pilot_.giveUp("the buggy cannot be boarded");
    goTo(BuggyController::area());
    walkTo(G::targetBuggy->object().x());
    idle(0.5f);
    // The smallest pack goes first. A round that charges the buggy does not board it; a later one
    // does, once the buggy holds 20 or he has no pack left.
    const auto packs = {ItemList::BatteryPackS, ItemList::BatteryPackM, ItemList::BatteryPackL};
    if (const auto pack = std::ranges::find_if(packs, inBag); pack != packs.end() && G::buggyBattery < 20) {
      use(*pack, true);
    } else {
      pilot_.pushIfShown("RideButton");
    }
  }
}

void Explorer::dismount() {
  for (int tries = 0; G::playerIsRiding(); ++tries) {
    if (tries > 10) pilot_.giveUp("the buggy cannot be left");
    idle(1.4f);
    pilot_.pushIfShown("GetOffButton");
  }
}

void Explorer::visit(const std::string& name) {
  const Ref<Object> thing = Scene::find(name);
  if (!thing) pilot_.giveUp("there is no " + name);
  walkTo(thing->x() + (x() < thing->x() ? -1 : 1));
  idle(0.3f);
  Ref<Shape> target;
  Scene::findIf(
      [&](Object& o) { return o.name == name && o.tag == "EventObject" && (target = o.get<Shape>()); });
  if (!target) pilot_.giveUp(name + " takes no tap");
  pilot_.tap(pilot_.onScreen(target->bounds().centre()));
  // An answered tap takes the game out of Main; the idle after it then sits through the scene.
  if (G::gameState == GameState::Main) pilot_.giveUp(name + " does not answer");
  idle(0.1f);
}

}  // namespace VYR2
