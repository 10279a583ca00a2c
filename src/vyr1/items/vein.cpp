/*
 * Lets a vein be dug a limited number of times and keeps the digs left in the settings store under
 * its name. A renewable vein starts hidden and grows once its clock is due; a one-shot vein is
 * there from the start and is marked as taken when it is used up. Each dig draws an item by
 * percentage.
 */
#include "vyr1/items/vein.h"

#include "platform/core/random.h"
#include "platform/io/preferences.h"
#include "platform/motion/tween.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/item_point.h"

namespace VYR1 {
namespace {

constexpr float fadeSeconds = 20 / 60.f;

}  // namespace

void koumyaku::start() {
  if (kind == Kind::OneShot) return resumeDigs();
  clock = RespawnClock("item_" + object().name);
  _image->tint.a = 0;
  _btnCanvas->setActive(false);
}

// A vein that is dug out stays so for the rest of the visit.
void koumyaku::update() {
  if (kind == Kind::OneShot) return;
  // `tick` stands first so that it runs for a grown vein too and pauses keep being counted.
  if (clock.tick() == RespawnClock::State::Due && itemflag == Flag::Waiting) grow();
}

void koumyaku::resumeDigs() {
  // A stored 0 means dug out or never stored, and leaves the full number in place.
  if (const int left = Preferences::getInt(digsKey()); left > 0) maxhori = left;
}

void koumyaku::grow() {
  itemflag = Flag::Grown;
  resumeDigs();
  Preferences::setInt(digsKey(), maxhori);
  Tween(object()).fade(*_image, 1, fadeSeconds).ease(Ease::Linear);
  _btnCanvas->setActive(true);
}

void koumyaku::get() {
  if (maxhori <= 0) return;
  Preferences::setInt(digsKey(), --maxhori);
  itempop();
  if (maxhori == 0) return exhaust();
  Preferences::save();
}

void koumyaku::itempop() {
  if (const std::optional<ItemId> id = itemFor(Random::range(1, 101))) itemlog::itemstring(*id, nullptr);
}

// With rows of 60 and 30, a roll of 75 leaves 15 after the first row and falls in the second; a
// roll of 95 passes both and draws nothing.
std::optional<ItemId> koumyaku::itemFor(int roll) const {
  for (const GetItem& row : getitem) {
    roll -= row.probability;
    if (roll <= 0) return row.id;
  }
  return std::nullopt;
}

void koumyaku::exhaust() {
  _btnCanvas->setActive(false);
  if (kind == Kind::Renewable) {
    _image->tint.a = 0;
    // `restart` also saves the settings store, and with it the 0 digs that `get` has just set.
    return clock.restart();
  }
  itempoint::markTaken(object().name);
  Tween(object()).fade(object(), 0, fadeSeconds).ease(Ease::Linear).then([this] { object().destroy(); });
}

}  // namespace VYR1
