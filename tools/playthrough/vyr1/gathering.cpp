/*
 * Clears the area he stands in: harvest chooses the nearest thing not yet tried, does the one job
 * that fits it, then looks again from where he has ended up. The jobs move him with walkTo,
 * stepToward and idle, which sit through messages and meals on the way, and which may throw
 * SentHome or EndingBegan right through the hunt.
 */
#include "platform/core/clock.h"
#include "playthrough/vyr1/surveyor.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/items/vein.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/movement_lock.h"

namespace VYR1 {
namespace {

constexpr int heaviestFind = 4;

float distanceTo(const Component& thing) { return std::abs(thing.object().x() - Surveyor::here().x); }
// Keeps 4 free before anything more is taken: with a limit of 20, a bag at 16 still has room and
// one at 17 has not.
bool roomInBag() { return itemlist::bagWeight() + heaviestFind <= mainstatus::MAXWeight; }

}  // namespace

void Surveyor::fight(Ref<enemyAI> creature) {
  constexpr float knifeReach = 1.6f, longestFight = 30;
  const int64_t end = Time::step() + Time::stepsFor(longestFight);
  while (creature && creature->enemyHP > 0 && Time::step() < end) {
    distanceTo(*creature) > knifeReach ? stepToward(creature->object().x()) : idle(0.1f);
  }
  // Until it has faded and left its drops.
  idle(1.5f);
}

void Surveyor::dig(Ref<koumyaku> vein) {
  const auto diggable = [&] { return vein && vein->_btnCanvas->active() && roomInBag(); };
  for (int tries = 0; tries < 3 && diggable() && walkTo(vein->object().x()); ++tries) {
    idle(0.4f);
    const auto button = pilot_.control("pickelBtnDown");
    if (!button) continue;
    pilot_.press(button->tapPoint);
    // The button is held until the vein or the room in the bag gives out, control is lost, or 7
    // seconds have passed; a vein that is left over gets another of the three tries.
    pilot_.waitFor([&] { return !diggable() || !playerInControl(); }, 7 * Time::stepsPerSecond);
    pilot_.release();
    carryOn();
  }
}

void Surveyor::pickUp(Ref<Object> thing) {
  if (!walkTo(thing->x())) return;
  for (int tenths = 0; thing && tenths < 15; ++tenths) idle(0.1f);
}

void Surveyor::harvest() {
  const Area* area = currentArea();
  std::vector<Ref<Component>> tried;
  for (idle(0.5f); currentArea() == area && roomInBag(); carryOn()) {
    Ref<Component> nearest;
    Action job;
    const auto consider = [&](Component& thing, Action action) {
      // Of things at 5, 3 and 4 the one at 3 is kept. Passing over what was tried, even in vain,
      // keeps him from returning to something out of reach for ever.
      if (std::ranges::count(tried, Ref(thing)) || (nearest && distanceTo(*nearest) < distanceTo(thing)))
        return;
      nearest = thing;
      job = std::move(action);
    };
    for (const Ref<enemyAI>& creature : Scene::findAll<enemyAI>())
      consider(*creature, [=, this] { fight(creature); });
    for (const Ref<koumyaku>& vein : Scene::findAll<koumyaku>()) consider(*vein, [=, this] { dig(vein); });
    for (const Ref<item>& thing : Scene::findAll<item>())
      consider(*thing, [=, this] { pickUp(thing->object()); });
    if (!nearest) return;
    tried.push_back(nearest);
    job();
  }
}

void Surveyor::collectBody(Place place) {
  goTo(place);
  idle(0.4f);
  pilot_.pushIfShown("getItaiBtnDown");
  // The record opens; a moment after it has closed, his thoughts follow.
  idle(1);
  idle(1);
}

}  // namespace VYR1
