/*
 * Creates an object, learns from a settings key that it was taken, and creates it again once the
 * clock is due. markTaken() sets the key and update() consumes it, so the two sides share just the
 * name. The flag goes from Waiting to Due to Created, and back to Waiting.
 */
#include "vyr1/items/item_point.h"

#include "platform/io/preferences.h"
#include "platform/motion/tween.h"

namespace VYR1 {
namespace {

constexpr float fadeInSeconds = 20 / 60.f;

std::string takenKey(const std::string& objectName) { return "getflag_" + objectName; }

}  // namespace

void itempoint::markTaken(const std::string& objectName) {
  Preferences::setInt(takenKey(objectName), 1);
  Preferences::save();
}

void itempoint::start() { clock = RespawnClock(objectName()); }

void itempoint::update() {
  const RespawnClock::State state = clock.tick();
  if (state == RespawnClock::State::Paused) return;
  if (state == RespawnClock::State::Due && itemflag == Flag::Waiting) itemflag = Flag::Due;
  noticeTaking();
  // noticeTaking() runs first, so a taking seen in the frame in which the clock falls due sends
  // the flag back to Waiting.
  if (!itObj && itemflag == Flag::Due) create();
}

void itempoint::noticeTaking() {
  if (Preferences::getInt(takenKey(objectName())) != 1) return;
  Preferences::setInt(takenKey(objectName()), 0);
  itemflag = Flag::Waiting;
  clock.restart();
}

void itempoint::create() {
  itemflag = Flag::Created;
  itObj = itemObj.instantiate(object().position());
  itObj->name = objectName();
  itObj->tint.a = 0;
  Tween(*itObj).fade(*itObj, 1, fadeInSeconds).ease(Ease::Linear);
}

}  // namespace VYR1
