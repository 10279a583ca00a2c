/*
 * Keeps the map's pins in two static lists that all the pop-ups share, where one index stands for
 * the same pin in both. A long press reaches act, which removes a pin or opens the pop-up; its
 * buttons then call place. Each change is saved at once, and reload rebuilds the lists from the
 * save.
 */
#include "vyr1/world/map_pins.h"

#include <fmt/format.h>

#include "common/language.h"
#include "common/sound_players.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "vyr1/world/map.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

constexpr const char* buggyPin = "pin4";
// How near, in map positions, a long press must be to remove a pin.
constexpr float range = 0.5f;
constexpr float dismissDelay = 1, noticeSeconds = 1;

// A name that is no pin's is skipped.
void addPin(const std::string& name, Vec2 world, Vec2 mapPosition) {
  const Template kind = Template::load("Prefab/" + name);
  if (!kind) return;
  Object& made = kind.instantiate(world);
  // Save writes this name, reload finds the template by it, and the buggy's pin is told apart by
  // it.
  made.name = kind.name;
  mappop::pin.push_back(made);
  mappop::pinpos.push_back(mapPosition);
}

// Searches in placing order, so of two pins within reach the older one goes. Both lists must lose
// the same index, or later pins would answer to the wrong places.
template <class Test>
bool removeFirstPin(Test matches) {
  for (size_t i = 0; i < mappop::pin.size(); ++i) {
    if (!matches(*mappop::pin[i], mappop::pinpos[i])) continue;
    mappop::pin[i]->destroy();
    mappop::pin.erase(mappop::pin.begin() + static_cast<long>(i));
    mappop::pinpos.erase(mappop::pinpos.begin() + static_cast<long>(i));
    mappop::Save();
    return true;
  }
  return false;
}

long countedPins() {
  return std::ranges::count_if(mappop::pin, [](const Ref<Object>& pin) { return pin->name != buggyPin; });
}

}  // namespace

void mappop::reload() {
  const auto names = SaveData::GetList<std::string>(keyOf(KEY::mappinname));
  const auto places = SaveData::GetList<Vec2>(keyOf(KEY::mappinpos));
  const auto positions = SaveData::GetList<Vec2>(keyOf(KEY::mappinpos2));
  pin.clear();
  pinpos.clear();
  // Lists of unequal length are read as far as the shortest.
  for (size_t i = 0; i < std::min({names.size(), places.size(), positions.size()}); ++i) {
    addPin(names[i], places[i], positions[i]);
  }
}

void mappop::Save() {
  std::vector<std::string> names;
  std::vector<Vec2> places;
  for (const Ref<Object>& placed : pin) {
    names.push_back(placed->name);
    places.push_back(placed->position().xy());
  }
  SaveData::SetList(keyOf(KEY::mappinname), names);
  SaveData::SetList(keyOf(KEY::mappinpos), places);
  SaveData::SetList(keyOf(KEY::mappinpos2), pinpos);
  SaveData::Save();
}

void mappop::pin4() { pinBuggyAt({map::X, map::Y}); }

void mappop::pinBuggyAt(Cell cell) {
  // The old pin goes first, so there is at most one for the buggy.
  removeBuggyPin();
  addPin(buggyPin, map::placeOf(cell), {static_cast<float>(cell.x), static_cast<float>(cell.y)});
  Save();
}

void mappop::removeBuggyPin() {
  removeFirstPin([](const Object& placed, Vec2) { return placed.name == buggyPin; });
}

void mappop::act(Vec2 world, Vec2 mapPosition) {
  const auto pressed = [&](const Object&, Vec2 at) {
    // The reach is a square: a press at (30.2, 40.3) finds a pin at (30, 40), but one at (30.5,
    // 40) does not.
    return std::abs(at.x - mapPosition.x) < range && std::abs(at.y - mapPosition.y) < range;
  };
  if (removeFirstPin(pressed)) return dismiss();
  object().setActive(true);
  for (const Ref<Object>& control : controls) control->setActive(false);
  t1->text = fmt::format("Pin {:02}/ {}", countedPins(), maxpin);
  pos1 = world;
  pos2 = mapPosition;
  openedAt = Pointer::now();
  after(dismissDelay, [this] { flag = true; });
}

void mappop::place(const std::string& name) {
  setSE::SE(setSE::Page);
  dismiss();
  // The limit is checked here, not in act, so the pop-up still opens at 10 pins. The buggy's pin
  // takes up none of them.
  if (countedPins() >= maxpin) return showLimitNotice();
  addPin(name, pos1, pos2);
  Save();
}

void mappop::showLimitNotice() {
  t2->text = tr("ピンの上限を超えています", "It exceeds the upper limit of the pin");
  t2->object().parent()->setActive(true);
  // The delay runs on the label, because hide cancels the pop-up's own calls and could leave the
  // banner showing.
  t2->after(noticeSeconds, bind(Ref(this), &mappop::delt2));
}

void mappop::delt2() { t2->object().parent()->setActive(false); }

void mappop::hide() {
  object().setActive(false);
  // A call left from an earlier opening would set the flag too soon in the next one.
  cancelCalls();
  flag = false;
}

void mappop::dismiss() {
  hide();
  for (const Ref<Object>& control : controls) control->setActive(true);
}

void mappop::update() {
  if (flag && Input::released() && Pointer::beganAfter(openedAt)) dismiss();
}

}  // namespace VYR1
