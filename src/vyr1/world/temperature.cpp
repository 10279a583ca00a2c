/*
 * Shows the heat or cold of the current area and runs the clocks of the two drinks that protect
 * against it. The flags and the remaining seconds live in SystemScript; start loads them, update
 * counts them down and draws them, and SaveOndo writes them on a scene change or on quitting. The
 * zone last given to ondochange decides which drink quiets the emergency animations.
 */
#include "vyr1/world/temperature.h"

#include "common/system_script.h"
#include "platform/core/clock.h"
#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "vyr1/world/movement_lock.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

// Holds references, so the copies made by the loops below still write to the shared variables,
// even through a const Protection.
struct Protection {
  bool& active;
  float& seconds;
  KEY flagKey, timeKey;
};

const Protection againstCold{SystemScript::koukaFlag_cold, SystemScript::koukaTime_cold,
                             KEY::initColdDrinkFlag, KEY::initColdDrinkTime};
const Protection againstHeat{SystemScript::koukaFlag_hot, SystemScript::koukaTime_hot, KEY::initHotDrinkFlag,
                             KEY::initHotDrinkTime};

void countDown(const Protection& drink) {
  if (!drink.active || playerHeld()) return;
  drink.seconds -= Time::delta;
  if (drink.seconds > 0) return;
  // The clock is refilled as the protection ends, which leaves the full 120 seconds ready for the
  // next drink.
  drink.seconds = ondo::drinkSeconds;
  drink.active = false;
}

void show(const Protection& drink, Image& mark) {
  mark.object().setActive(drink.active);
  mark.fillAmount = drink.seconds / ondo::drinkSeconds;
}

}  // namespace

bool ondo::protectedIn(Zone zone) {
  // A zone that is neither normal nor hot asks for the protection against cold.
  return zone == Zone::normal || (zone == Zone::hot ? againstHeat : againstCold).active;
}

void ondo::SaveOndo() {
  for (const Protection& drink : {againstCold, againstHeat}) {
    SaveData::SetFloat(keyOf(drink.timeKey), drink.seconds);
    SaveData::SetBool(keyOf(drink.flagKey), drink.active);
  }
  SaveData::Save();
}

void ondo::ondochange(ONDO zone) {
  // Indexed by the zone, so the rows must keep the order of its values.
  const std::pair<float, Color> readings[] = {{7, c1}, {3, c2}, {2, c3}, {9, c4}};
  const auto& [value, colour] = readings[static_cast<int>(zone)];
  ondoType = zone;
  slider->setValue(value);
  fill->color = colour;
}

void ondo::start() {
  ondochange(currentArea()->zone);
  for (const Protection& drink : {againstCold, againstHeat}) {
    drink.seconds = std::clamp(SaveData::GetFloat(keyOf(drink.timeKey)), 0.f, drinkSeconds);
    drink.active = SaveData::GetBool(keyOf(drink.flagKey));
  }
}

void ondo::update() {
  countDown(againstCold);
  countDown(againstHeat);
  show(againstCold, *hotDrink);
  show(againstHeat, *coldDrink);
  anim->setBool("emergency", !protectedIn(ondoType));
  batteryAnim->setBool("emergency", !protectedIn(ondoType));
}

}  // namespace VYR1
